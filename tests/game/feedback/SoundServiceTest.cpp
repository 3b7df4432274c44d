/*
 * Runs SoundService against a recording audio backend, so the tests can check which clips and
 * voices were played without real output. The fixture wires settings, a music source, a template
 * source and the service into a hand-driven scene and starts it; the tests then call PlaySFX or
 * flip the settings switches and read back the sources, the pool index and the recorded calls.
 * Tests outside the fixture build their own scene because they need different wiring or a
 * different start. The backend and the service instance are static state, so an EngineContext
 * reset closes each test.
 */
#include "game/feedback/SoundService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/audio/AudioSource.h"
#include "engine/ui/audio/RecordingAudioBackend.h"
#include "game/core/GameBootstrap.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/core/SettingsService.h"
#include "game/feedback/Haptics.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {
using CallKind = RecordingAudioBackend::CallKind;

class SoundServiceTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers, so the components already exist when the
    // backend is installed. It is still in place in time for the scene start in SetUp.
    SoundServiceTest() { Audio::SetBackend(&backend); }
    // A destructor body runs before the members are destroyed, so the reset happens while the
    // backend and the scene are still alive.
    ~SoundServiceTest() override { EngineContext::Current().Reset(); }

    void SetUp() override {
        music.clip = &musicClip;
        music.music = music.loop = true;
        // The pool test looks for this value on every pooled source to show that the volume comes
        // from the template.
        prefab.SetVolume(0.5f);
        settings.Init(data);
        sound.Init(data);
        sound.SetMusicSource(&music);
        sound.SetSfxSourcePrefab(&prefab);
        sound.SetSettingsService(&settings);
        sound.SetSfxClips({{"button_click", &click}, {"word_correct", &correct}});
        // Starting comes last because the pool and the playing music are expected right after it,
        // built from the wiring above.
        world.scene.Start();
    }

    // Voices that effect Play calls went to, in order.
    std::vector<int> EffectVoices() const {
        std::vector<int> voices;
        // Music reaches the same backend, so its Play calls are told apart from effects by clip
        // name.
        for (const auto& call : backend.calls)
            if (call.kind == CallKind::Play && call.clip != musicClip.name) voices.push_back(call.voice);
        return voices;
    }

    // Declared first and therefore destroyed last, after the scene whose sources play through it.
    RecordingAudioBackend backend;
    test::ManualScene world;
    SaveData data;
    AudioClip musicClip{"Audio/music_loop", "music_loop.ogg"};
    AudioClip click{"Audio/button_click", "button_click.wav"};
    AudioClip correct{"Audio/word_correct", "word_correct.wav"};
    // These references are set in declaration order, so world has to stay above them.
    SettingsService& settings = world.scene.CreateObject("Settings").AddComponent<SettingsService>();
    AudioSource& music = world.scene.CreateObject("Music").AddComponent<AudioSource>();
    AudioSource& prefab = world.scene.CreateObject("SfxTemplate").AddComponent<AudioSource>();
    SoundService& sound = world.scene.CreateObject("Sound").AddComponent<SoundService>();
};

TEST_F(SoundServiceTest, CreationBuildsThePoolFromTheTemplateAndStartsTheMusic) {
    EXPECT_EQ(SoundService::Instance, &sound);
    // Five is the pool size when SetSfxPoolSize is not called.
    ASSERT_EQ(sound.SfxSources().size(), 5u);
    // The child count equals the pool size, so neither the template nor the music source was moved
    // under the service.
    EXPECT_EQ(sound.Owner().Children().size(), 5u);
    for (AudioSource* source : sound.SfxSources()) {
        EXPECT_EQ(source->Owner().Parent(), &sound.Owner());
        EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
        EXPECT_FALSE(source->Mute());
    }
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(music.Mute());
}

// SfxIndex names the source the next effect will take. Six plays on five sources therefore leave
// it at 1, 2, 3, 4, then 0 after the wrap, then 1.
TEST_F(SoundServiceTest, EffectsTakeThePoolSourcesInTurn) {
    std::vector<int32_t> indexes;
    for (int i = 0; i < 6; ++i) {
        sound.PlaySFX(i % 2 ? "word_correct" : "button_click");
        indexes.push_back(sound.SfxIndex());
    }
    EXPECT_EQ(indexes, (std::vector<int32_t>{1, 2, 3, 4, 0, 1}));
    const std::vector<int> voices = EffectVoices();
    ASSERT_EQ(voices.size(), 6u);
    // The first five plays must land on five different voices, checked pair by pair.
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j) EXPECT_NE(voices[i], voices[j]);
    EXPECT_EQ(voices[5], voices[0]);
    // The sixth play has i = 5, which is odd, so it asks for word_correct. Finding that clip on
    // the first play's voice shows that the old button_click was replaced there.
    EXPECT_EQ(backend.voices[voices[5]].clip, "Audio/word_correct");
    EXPECT_EQ(backend.voices[voices[5]].playCount, 2);  // the sixth cut off the first
}

TEST_F(SoundServiceTest, MusicSwitchMutesAndStopsThenRestartsFromTheBeginning) {
    settings.SetMusicEnabled(false);
    EXPECT_TRUE(music.Mute());
    EXPECT_FALSE(music.IsPlaying());
    // This test and the next address the music's voice by the fixed number 1, so a change in how
    // voices are numbered would break them.
    const int playsBefore = backend.voices[1].playCount;
    settings.SetMusicEnabled(true);
    EXPECT_FALSE(music.Mute());
    EXPECT_TRUE(music.IsPlaying());
    // Switching back on issues a new Play instead of lifting a pause, hence exactly one more play.
    EXPECT_EQ(backend.voices[1].playCount, playsBefore + 1);
}

TEST_F(SoundServiceTest, SoundSwitchMutesEveryEffectSourceAtOnceAndAlsoRestartsTheMusic) {
    sound.PlaySFX("button_click");
    AudioSource* playing = sound.SfxSources()[0];
    ASSERT_TRUE(playing->IsPlaying());
    const int musicPlays = backend.voices[1].playCount;
    settings.SetSoundEnabled(false);
    for (AudioSource* source : sound.SfxSources()) EXPECT_TRUE(source->Mute());
    // Muting silences an effect that is already sounding but does not stop it, unlike the music
    // switch, which does both.
    EXPECT_TRUE(playing->IsPlaying());
    // The music setting did not change here, yet the sound switch issues one more Play for the
    // music. Play counts compared across a sound switch have to allow for that.
    EXPECT_EQ(backend.voices[1].playCount, musicPlays + 1);
    settings.SetSoundEnabled(true);
    for (AudioSource* source : sound.SfxSources()) EXPECT_FALSE(source->Mute());
}

TEST_F(SoundServiceTest, WithSoundOffNothingPlaysAndTheIndexStays) {
    sound.PlaySFX("button_click");
    settings.SetSoundEnabled(false);
    sound.PlaySFX("button_click");
    sound.PlaySFX("word_correct");
    // Only the first play moved the index, from 0 to 1; the two calls made with sound off neither
    // advance it nor reach the backend.
    EXPECT_EQ(sound.SfxIndex(), 1);
    EXPECT_EQ(EffectVoices().size(), 1u);
}

TEST_F(SoundServiceTest, UnknownEffectIsReportedOnceAndPlaysNothing) {
    LogCapture log;
    sound.PlaySFX("fanfare");
    sound.PlaySFX("fanfare");
    sound.PlaySFX("Button_click");
    // Three calls give two lines: one for both fanfare calls and one for Button_click, which
    // counts as a separate unknown name because lookup is case-sensitive.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound effect not found: fanfare"));
    EXPECT_EQ(sound.SfxIndex(), 0);
    EXPECT_TRUE(EffectVoices().empty());
}

TEST(SoundServiceTable, DuplicateNameIsReportedOnceAndTheFirstEntryPlays) {
    RecordingAudioBackend backend;
    Audio::SetBackend(&backend);
    LogCapture log;
    {
        test::ManualScene world;
        SaveData data;
        AudioClip first{"Audio/first", "first.wav"};
        AudioClip second{"Audio/second", "second.wav"};
        // No music source, template or settings service is set, and the effect is still expected
        // to play.
        auto& sound = world.scene.CreateObject("Sound").AddComponent<SoundService>();
        sound.Init(data);
        sound.SetSfxClips({{"button_click", &first}, {"button_click", &second}});
        world.scene.Start();
        sound.PlaySFX("button_click");
        EXPECT_EQ(backend.PlayedClips(), std::vector<std::string>{"Audio/first"});
    }
    EngineContext::Current().Reset();
    // Counted after the scene and the context are gone, so a message logged during teardown would
    // fail the test as well.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound effect listed twice: button_click"));
}

TEST_F(SoundServiceTest, SecondInstanceDestroysItsOwnObjectAndDestroyUnsubscribes) {
    GameObject& other = world.scene.CreateObject("Sound2");
    other.AddComponent<SoundService>();
    // The surplus object is already marked destroyed when AddComponent returns; no frame has to
    // pass.
    EXPECT_TRUE(other.IsDestroyed());
    EXPECT_EQ(SoundService::Instance, &sound);
    world.scene.Destroy(sound.Owner());
    EXPECT_EQ(SoundService::Instance, nullptr);
    // A subscription left behind would let a later settings change call into the destroyed
    // service.
    EXPECT_FALSE(settings.OnSoundSettingsChanged.HasListeners());
}

TEST(SoundServicePool, EmptyPoolPlaysNothing) {
    RecordingAudioBackend backend;
    Audio::SetBackend(&backend);
    {
        test::ManualScene world;
        SaveData data;
        AudioClip click{"Audio/button_click", "button_click.wav"};
        auto& sound = world.scene.CreateObject("Sound").AddComponent<SoundService>();
        sound.Init(data);
        // The size has to be set before the start, which is when the pool is built.
        sound.SetSfxPoolSize(0);
        sound.SetSfxClips({{"button_click", &click}});
        world.scene.Start();
        sound.PlaySFX("button_click");
        // The name is known and its clip is set, so the empty pool is the only reason that nothing
        // plays.
        EXPECT_TRUE(backend.PlayedClips().empty());
    }
    EngineContext::Current().Reset();
}

TEST(SoundServiceClips, DefaultClipsCoverEveryEffectAndTheMusic) {
    Resources::SetRoot(test::AssetsDir());
    LogCapture log;
    {
        test::ManualScene world;
        auto& music = world.scene.CreateObject("Music").AddComponent<AudioSource>();
        auto& sound = world.scene.CreateObject("Sound").AddComponent<SoundService>();
        sound.SetMusicSource(&music);
        // The scene is never started; loading alone is under test, against the real asset folder.
        sound.LoadDefaultClips();
        ASSERT_NE(music.clip, nullptr);
        EXPECT_EQ(music.clip->name, "Audio/music_loop");
    }
    EngineContext::Current().Reset();
    // A default clip that fails to load is expected to show up as a log line, so an empty log
    // stands for full coverage. The streamed message is evaluated only on failure, so front() is
    // not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
}

TEST(SoundServiceStartUp, CreationSeesTheSwitchesOfTheLoadedSave) {
    LogCapture log;  // the services this test leaves unwired are reported
    test::TempDir dir;
    // Both switches are stored as off, and the file is in place before the start that loads it.
    test::WriteFile(dir.Path() / "save.json", R"({"settings":{"isMusicOn":false,"isSoundOn":false}})");
    SaveManager::SetDataFolder(dir.Path());
    RecordingAudioBackend backend;
    Audio::SetBackend(&backend);
    {
        test::ManualScene world;
        AudioClip musicClip{"Audio/music_loop", "music_loop.ogg"};
        auto& settings = world.scene.CreateObject("Settings").AddComponent<SettingsService>();
        auto& music = world.scene.CreateObject("Music").AddComponent<AudioSource>();
        music.clip = &musicClip;
        auto& sound = world.scene.CreateObject("Sound").AddComponent<SoundService>();
        sound.SetMusicSource(&music);
        sound.SetSettingsService(&settings);
        // The bootstrap sits last in the hierarchy and still runs first.
        auto& bootstrap = world.scene.CreateObject("Bootstrap").AddComponent<GameBootstrap>();
        bootstrap.SetSettingsService(&settings);
        bootstrap.SetSoundService(&sound);
        world.scene.Start();
        EXPECT_TRUE(music.Mute());
        EXPECT_FALSE(music.IsPlaying());
        for (AudioSource* source : sound.SfxSources()) EXPECT_TRUE(source->Mute());
        // Switching on after a muted start shows that the service also listens to later changes,
        // not just to the loaded state.
        settings.SetMusicEnabled(true);
        EXPECT_TRUE(music.IsPlaying());
    }
    Haptics::ResetForTests();  // the start-up also started haptics
    EngineContext::Current().Reset();
}

}  // namespace
}  // namespace tavrin
