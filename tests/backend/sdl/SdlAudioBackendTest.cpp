/*
 * Plays a generated silent WAV through SdlAudioBackend and checks which voices count as playing.
 * Each test builds its own backend after the suite has chosen the sound driver through the
 * environment, and the fixture writes the clip's file before the test body runs. Voices opened
 * with false play effects on a limited set of channels, while those opened with true share one
 * music stream.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "backend/sdl/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

// Writes the lowest byte first, as WAV requires: 22050 is 0x5622, so four bytes come out as 22 56
// 00 00.
void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A second of 16-bit mono silence as a WAV file.
std::string SilentWav() {
    // Two bytes per sample make 44100 bytes for the second.
    const uint32_t rate = 22050, dataBytes = rate * 2;
    std::string wav = "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of
    // data header make 36, plus the samples.
    PutLe(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2);  // PCM
    PutLe(wav, 1, 2);  // mono
    PutLe(wav, rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with 16-bit mono.
    PutLe(wav, rate * 2, 4);
    PutLe(wav, 2, 2);
    PutLe(wav, 16, 2);
    wav += "data";
    PutLe(wav, dataBytes, 4);
    wav.append(dataBytes, '\0');
    return wav;
}

// Runs against SDL's dummy sound driver, which mixes without a sound card.
struct SdlAudio : ::testing::Test {
    test::TempDir dir;
    // The path comes from dir, so dir has to be declared first. The file itself appears in SetUp.
    AudioClip clip{"Audio/tick", dir.Path() / "tick.wav"};

    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    static void TearDownTestSuite() { unsetenv("SDL_AUDIODRIVER"); }
    void SetUp() override { test::WriteFile(clip.file, SilentWav()); }
};

TEST_F(SdlAudio, EffectVoicesPlayStopAndCutOffTheirOwnEarlierEffect) {
    SdlAudioBackend audio;
    ASSERT_TRUE(audio.HasDevice());
    int a = audio.OpenVoice(false), b = audio.OpenVoice(false);
    audio.Play(a, clip, true);
    audio.Play(b, clip, true);
    EXPECT_TRUE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    audio.Play(a, clip, true);  // replaying restarts on one channel, never two
    audio.Stop(a);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    audio.CloseVoice(b);
    EXPECT_FALSE(audio.IsPlaying(b));
}

TEST_F(SdlAudio, MoreEffectsThanChannelsTakeTheOldestChannel) {
    SdlAudioBackend audio;
    std::vector<int> voices;
    // The <= opens one voice more than there are channels, so the last Play finds them all taken.
    for (int i = 0; i <= SdlAudioBackend::EffectChannels; ++i) voices.push_back(audio.OpenVoice(false));
    for (int v : voices) audio.Play(v, clip, true);
    EXPECT_FALSE(audio.IsPlaying(voices.front()));
    EXPECT_TRUE(audio.IsPlaying(voices.back()));
    // The second voice still plays, so only the oldest one lost its channel.
    EXPECT_TRUE(audio.IsPlaying(voices[1]));
}

TEST_F(SdlAudio, MusicVoicesShareTheOneStream) {
    SdlAudioBackend audio;
    int music = audio.OpenVoice(true), other = audio.OpenVoice(true);
    audio.SetVolume(music, 0);  // muted, still playing
    audio.Play(music, clip, true);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Play(other, clip, true);
    EXPECT_FALSE(audio.IsPlaying(music));
    audio.Stop(music);  // no longer its stream: leaves the other playing
    EXPECT_TRUE(audio.IsPlaying(other));
    audio.Stop(other);
    EXPECT_FALSE(audio.IsPlaying(other));
}

TEST_F(SdlAudio, AMissingFileIsReportedOnceAndPlaysNothing) {
    SdlAudioBackend audio;
    // Capturing starts after the backend is built, so the one line expected below comes from the
    // two plays and the second must add nothing.
    LogCapture log;
    AudioClip missing{"Audio/none", dir.Path() / "none.wav"};
    int v = audio.OpenVoice(false);
    audio.Play(v, missing, false);
    audio.Play(v, missing, false);
    EXPECT_FALSE(audio.IsPlaying(v));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message.rfind("Sound file could not be loaded: " + missing.file.string(), 0), 0u);
}

TEST_F(SdlAudio, WithoutADeviceItWarnsOnceAndStaysSilent) {
    // The bad driver name is needed just while the backend is constructed. It is put back right
    // after, because the variable belongs to the whole process and later tests need the dummy
    // driver.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Here the capture comes before the backend, so that a warning given during construction is
    // counted.
    LogCapture log;
    SdlAudioBackend audio;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(audio.HasDevice());
    int v = audio.OpenVoice(false);
    audio.SetVolume(v, 0.5f);
    audio.Play(v, clip, true);
    EXPECT_FALSE(audio.IsPlaying(v));
    audio.CloseVoice(v);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].message.rfind("No sound device, the game stays silent: ", 0), 0u);
}

// None of these ids has been opened, and a negative one must be tolerated too.
TEST_F(SdlAudio, UnknownVoicesAreIgnored) {
    SdlAudioBackend audio;
    audio.Play(42, clip, false);
    audio.SetVolume(-1, 1);
    audio.Stop(0);
    EXPECT_FALSE(audio.IsPlaying(42));
    int v = audio.OpenVoice(false);
    audio.CloseVoice(v);
    EXPECT_EQ(audio.OpenVoice(false), v);  // closed ids are reused
}

}  // namespace
}  // namespace tavrin
