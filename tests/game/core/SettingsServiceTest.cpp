/*
 * Checks that the settings service writes each switch straight into the loaded save, marks that
 * save dirty and notifies the right listeners. The fixture points the save manager at a temporary
 * folder, binds the service to its data with Init and counts sound events; a test then calls a
 * setter and looks at the stored flag, the count and whether a save file appears. Haptics state is
 * static, so the fixture resets it before and after a test. The last test skips Init and expects
 * defaults and silence.
 */
#include "game/core/SettingsService.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/SaveJson.h"
#include "game/core/SaveManager.h"
#include "game/feedback/Haptics.h"
#include "platform/haptics/RecordingHapticsBridge.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {
namespace fs = std::filesystem;

class SettingsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Haptics::ResetForTests();
        Haptics::SetBridge(&bridge);
        SaveManager::SetDataFolder(dir.Path());
        world.scene.Start();
        SaveManager::EnsureInstanceExists(world.scene);
        // MarkedDirty takes any file at this path as proof of a write, so a test has to start
        // without one.
        fs::remove(SavePath());
        settings.Init(SaveManager::I->Data);
        settings.OnSoundSettingsChanged.Subscribe([this] { ++soundEvents; });
    }
    void TearDown() override { Haptics::ResetForTests(); }

    fs::path SavePath() const { return dir.Path() / "save.json"; }
    // The pending change reaches the disk only if the setter marked the save dirty.
    bool MarkedDirty() {
        SaveManager::I->ForceSaveNow();
        const bool written = fs::exists(SavePath());
        // Removing the file lets the next call judge only the changes made after this one.
        fs::remove(SavePath());
        return written;
    }

    test::TempDir dir;
    RecordingHapticsBridge bridge;
    test::ManualScene world;
    // Built from world.scene, so it must stay declared below world: members are initialized in
    // declaration order.
    SettingsService& settings = world.scene.CreateObject("Settings").AddComponent<SettingsService>();
    int soundEvents = 0;
};

TEST_F(SettingsServiceTest, NewSaveHasEverySwitchOn) {
    EXPECT_EQ(settings.Settings(), (SettingData{true, true, true}));
    EXPECT_EQ(&settings.Settings(), &SaveManager::I->Data.settings);
}

TEST_F(SettingsServiceTest, MusicAndSoundStoreNotifyAndMarkDirtyEvenWhenUnchanged) {
    settings.SetMusicEnabled(false);
    EXPECT_FALSE(settings.Settings().isMusicOn);
    EXPECT_EQ(soundEvents, 1);
    EXPECT_TRUE(MarkedDirty());
    settings.SetMusicEnabled(false);
    EXPECT_EQ(soundEvents, 2);
    EXPECT_TRUE(MarkedDirty());
    settings.SetSoundEnabled(true);
    settings.SetSoundEnabled(false);
    EXPECT_FALSE(settings.Settings().isSoundOn);
    EXPECT_TRUE(settings.Settings().isHapticsOn);
    // Two events came from the music calls and two from the sound calls; no call is filtered for
    // being a repeat.
    EXPECT_EQ(soundEvents, 4);
    EXPECT_TRUE(MarkedDirty());
}

TEST_F(SettingsServiceTest, ListenerSeesTheStoredValue) {
    // Starts at the opposite of the expected value, so the test also fails if the listener never
    // runs.
    bool heard = true;
    settings.OnSoundSettingsChanged.Subscribe([&] { heard = settings.Settings().isMusicOn; });
    settings.SetMusicEnabled(false);
    EXPECT_FALSE(heard);
}

TEST_F(SettingsServiceTest, HapticsSwitchesTheModuleAtOnceWithoutTheSoundEvent) {
    settings.SetHapticsEnabled(false);
    EXPECT_FALSE(settings.Settings().isHapticsOn);
    EXPECT_FALSE(Haptics::Enabled);
    EXPECT_TRUE(MarkedDirty());
    Haptics::KeyboardTap();
    EXPECT_TRUE(bridge.calls.empty());
    settings.SetHapticsEnabled(true);
    Haptics::KeyboardTap();
    EXPECT_EQ(bridge.calls.back().method, "keyboardTap");
    EXPECT_EQ(soundEvents, 0);
}

TEST_F(SettingsServiceTest, LanguageComesFromTheSave) {
    // Written after Init, so the service has to read the save when asked and not keep a copy from
    // Init.
    SaveManager::I->Data.languageCode = "ro";
    EXPECT_EQ(settings.GetLanguage(), "ro");
}

TEST(SettingsServiceWithoutInit, AnswersDefaultsAndIgnoresSetters) {
    test::ManualScene world;
    SettingsService& settings = world.scene.CreateObject("Settings").AddComponent<SettingsService>();
    int events = 0;
    settings.OnSoundSettingsChanged.Subscribe([&] { ++events; });
    settings.SetMusicEnabled(false);
    EXPECT_EQ(settings.Settings(), SettingData{});
    EXPECT_EQ(settings.GetLanguage(), "");
    EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace tavrin
