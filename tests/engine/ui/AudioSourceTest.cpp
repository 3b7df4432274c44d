/*
 * Checks playback by installing a recording backend before each test and reading back the voices
 * and calls that AudioSource left in it. The fixture's scene is stepped by hand, so a source can
 * be added before the scene starts or played straight away in a running one. The clip loader is
 * tested apart from that, against a temporary resource folder and captured log lines.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/audio/AudioClips.h"
#include "engine/ui/audio/AudioSource.h"
#include "engine/ui/audio/RecordingAudioBackend.h"
#include "tests/support/TestSupport.h"

namespace tavrin::test {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() { Audio::SetBackend(&backend); }
    // Runs while the scene and backend still exist, since members are destroyed only after this
    // body.
    ~AudioSourceTest() override { EngineContext::Current().Reset(); }

    AudioSource& Source() { return s.scene.CreateObject("Sfx").AddComponent<AudioSource>(); }

    RecordingAudioBackend backend;
    ManualScene s;
    AudioClip clip{"Audio/click", "click.wav"};
};

TEST_F(AudioSourceTest, PlayRestartsStopStopsAndMuteSilencesAtOnce) {
    s.Frames(1);
    AudioSource& source = Source();
    source.clip = &clip;
    source.SetVolume(0.5f);
    source.Play();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Both Play calls land on voice 1: its count goes to 2.
    EXPECT_EQ(backend.voices[1].playCount, 2);
    EXPECT_FLOAT_EQ(backend.voices[1].volume, 0.5f);
    source.SetMute(true);
    // Mute drives the voice to 0 but keeps the source's own 0.5, so unmuting can restore it.
    EXPECT_FLOAT_EQ(backend.voices[1].volume, 0);
    source.SetMute(false);
    EXPECT_FLOAT_EQ(backend.voices[1].volume, 0.5f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeLoopsMusicAndDisableStops) {
    AudioSource& music = Source();
    music.clip = &clip;
    music.music = music.loop = music.playOnAwake = true;
    s.Frames(1);  // scene start enables it
    ASSERT_EQ(backend.voices.size(), 1u);
    // With a single voice held, index 1 is its id, not a position.
    EXPECT_TRUE(backend.voices[1].music);
    EXPECT_TRUE(backend.voices[1].loop);
    EXPECT_TRUE(music.IsPlaying());
    music.Owner().SetActive(false);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSourceTest, NoClipPlaysNothingAndDestroyClosesVoice) {
    s.Frames(1);
    AudioSource& source = Source();
    source.Play();
    EXPECT_TRUE(backend.PlayedClips().empty());
    source.clip = &clip;
    source.Play();
    s.scene.Destroy(source.Owner());
    // No frame runs after Destroy, so the voice has to be closed within that call.
    EXPECT_EQ(backend.calls.back().kind, RecordingAudioBackend::CallKind::Close);
}

TEST(AudioClips, ResolvesWavOrOggAndWarnsOnceWhenMissing) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Audio");
    WriteFile(dir.Path() / "Audio" / "a.wav", "RIFF");
    WriteFile(dir.Path() / "Audio" / "b.ogg", "OggS");
    Resources::SetRoot(dir.Path());
    LogCapture log;
    const AudioClip* a = LoadAudioClip("Audio/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->file.extension(), ".wav");
    // The same pointer comes back, so a clip is loaded into one shared object.
    EXPECT_EQ(LoadAudioClip("Audio/a"), a);
    ASSERT_NE(LoadAudioClip("Audio/b"), nullptr);
    EXPECT_EQ(LoadAudioClip("Audio/b")->file.extension(), ".ogg");
    EXPECT_EQ(LoadAudioClip("Audio/missing"), nullptr);
    EXPECT_EQ(LoadAudioClip("Audio/missing"), nullptr);
    // Two failed lookups of one name leave a single line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio clip not found: Audio/missing"));
}

}  // namespace
}  // namespace tavrin::test
