/*
 * Covers how LocalizationService picks a language, loads its table, stores the code in the save
 * and tells listeners. Init takes a stored code if there is one, and otherwise derives one from
 * the device language and shows the language panel. SetLanguage then switches or reloads at run
 * time. The fixture uses real table files in one temporary folder and a real save in another, so
 * both missing tables and writes to disk can be observed.
 */
#include "game/localization/LocalizationService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GameBootstrap.h"
#include "game/core/SaveManager.h"
#include "game/core/SettingsService.h"
#include "platform/locale/SystemLanguage.h"
#include "tests/game/localization/LocalizationTestSupport.h"

namespace tavrin {
namespace {
namespace fs = std::filesystem;

class LocalizationServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before the save manager exists, so that it works in the temporary
        // directory.
        SaveManager::SetDataFolder(saveDir.Path());
        world.scene.Start();
        SaveManager::EnsureInstanceExists(world.scene);
        // Starts without a save file, so one found later was written by the test's own steps.
        fs::remove(SavePath());
        panel.SetActive(false);
        service.SetLanguagePanel(&panel);
        service.SetSystemLanguage(&device);
        // Subscribed before Init runs, so the first load counts as change number one.
        service.OnLanguageChanged.Subscribe([this] { ++changes; });
    }

    SaveData& Data() { return SaveManager::I->Data; }
    fs::path SavePath() const { return saveDir.Path() / "save.json"; }
    // Forces a save and uses the file's existence as the answer, because only dirty data is
    // written. The call also uses up the mark and deletes the file, so the next call reports only
    // what happened in between.
    bool MarkedDirty() {
        SaveManager::I->ForceSaveNow();
        const bool written = fs::exists(SavePath());
        fs::remove(SavePath());
        return written;
    }

    test::FixtureTables tables;
    test::TempDir saveDir;
    test::ManualScene world;
    FixedSystemLanguage device{"ro"};
    GameObject& panel = world.scene.CreateObject("LanguagePanel");
    LocalizationService& service = world.scene.CreateObject("Localization").AddComponent<LocalizationService>();
    int changes = 0;
};

TEST_F(LocalizationServiceTest, FirstRunOnARomanianDeviceStoresRoShowsThePanelAndLoadsRomanian) {
    service.Init(Data());
    EXPECT_EQ(LocalizationService::I, &service);
    EXPECT_EQ(Data().languageCode, "ro");
    EXPECT_EQ(service.CurrentLanguage(), "ro");
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(service.Get("hello"), "Salut");
    // Index 1 belongs to ro and 0 to en.
    EXPECT_EQ(LocalizationService::selectedLanguageIndex, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(MarkedDirty());
}

TEST_F(LocalizationServiceTest, FirstRunOnAnyOtherDeviceLanguageGivesEnglish) {
    for (const char* code : {"en", "de", ""}) {
        SCOPED_TRACE(code);
        FixedSystemLanguage other{code};
        service.SetSystemLanguage(&other);
        // Clearing the stored code makes the next Init on the same service count as a first run
        // again.
        Data().languageCode.clear();
        service.Init(Data());
        EXPECT_EQ(Data().languageCode, "en");
        EXPECT_EQ(service.Get("hello"), "Hello");
        EXPECT_EQ(LocalizationService::selectedLanguageIndex, 0);
    }
}

TEST_F(LocalizationServiceTest, AStoredLanguageSkipsThePanelAndTheDevice) {
    // The fixture's device reports ro, so ending up with English shows that the stored code wins.
    Data().languageCode = "en";
    service.Init(Data());
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(service.CurrentLanguage(), "en");
    EXPECT_EQ(service.Get("level"), "Level");
}

TEST_F(LocalizationServiceTest, MissingTableIsLoggedAndChangesNothing) {
    Data().languageCode = "ro";
    service.Init(Data());
    // Called for its side effect: it uses up the mark left by Init, so the check at the end sees
    // only what SetLanguage did.
    MarkedDirty();
    LogCapture log;
    service.SetLanguage("fr");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Localization file not found: fr"));
    EXPECT_EQ(service.CurrentLanguage(), "ro");
    EXPECT_EQ(Data().languageCode, "ro");
    EXPECT_EQ(service.Get("hello"), "Salut");
    EXPECT_EQ(LocalizationService::selectedLanguageIndex, 1);
    // The one change is the load in Init; the failed switch raises no event.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(MarkedDirty());
}

TEST_F(LocalizationServiceTest, FirstRunWithoutTheTableStillStoresTheChosenCode) {
    tables.Remove("ro");
    LogCapture log;
    service.Init(Data());
    // A first run stores the chosen code even though its table cannot be loaded, whereas a failed
    // SetLanguage leaves the stored code alone. No language becomes current and no event is
    // raised.
    EXPECT_EQ(Data().languageCode, "ro");
    EXPECT_EQ(service.CurrentLanguage(), "");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Localization file not found: ro"));
}

TEST_F(LocalizationServiceTest, ListenersSeeTheNewLanguageAndTheSameCodeReloads) {
    Data().languageCode = "en";
    service.Init(Data());
    std::vector<std::string> heard;
    // Added after Init, so the English load is not in the list. Reading the service inside the
    // callback shows that the new table is already active when the event fires.
    service.OnLanguageChanged.Subscribe([&] { heard.push_back(service.CurrentLanguage() + ":" + service.Get("hello")); });
    service.SetLanguage("ro");
    // The file changes between two calls with the same code. Hearing the new text proves that the
    // table is read again instead of the call returning early.
    tables.Write("ro", "hello,Bună\n");
    service.SetLanguage("ro");
    EXPECT_EQ(heard, (std::vector<std::string>{"ro:Salut", "ro:Bună"}));
    EXPECT_EQ(service.Get("level"), "#level");  // the whole table was replaced
}

TEST_F(LocalizationServiceTest, CodeOutsideTheSavedLanguagesHasIndexMinusOne) {
    tables.Write("de", "hello,Hallo\n");
    Data().languageCode = "en";
    service.Init(Data());
    service.SetLanguage("de");
    // The table for de exists and loads, but the code is not among the saved languages and so has
    // no index.
    EXPECT_EQ(LocalizationService::selectedLanguageIndex, -1);
    service.SetLanguage("en");
    EXPECT_EQ(LocalizationService::selectedLanguageIndex, 0);
}

TEST_F(LocalizationServiceTest, LookupsFormatArgumentsAndShowMissingKeys) {
    Data().languageCode = "en";
    service.Init(Data());
    const std::vector<std::string> args{"4"};
    EXPECT_EQ(service.Get("level_locked_tooltip", args), "Finish level 4 first");
    EXPECT_EQ(service.Get("level_locked_tooltip", {"7"}), "Finish level 7 first");
    EXPECT_EQ(service.Get("rank_tiers"), "#rank_tiers");
    // A missing key comes back with a # in front, with or without arguments.
    EXPECT_EQ(service.Get("rank_tiers", {"x"}), "#rank_tiers");
    EXPECT_EQ(service.Get("Hello"), "#Hello");  // keys are case-sensitive
}

TEST_F(LocalizationServiceTest, SecondInstanceDestroysItsOwnObject) {
    service.Init(Data());
    GameObject& other = world.scene.CreateObject("Localization2");
    auto& second = other.AddComponent<LocalizationService>();
    second.Init(Data());
    EXPECT_TRUE(other.IsDestroyed());
    EXPECT_EQ(LocalizationService::I, &service);
    // The first service keeps the registration, and its count stays at the one change from its own
    // Init.
    EXPECT_EQ(changes, 1);
}

TEST_F(LocalizationServiceTest, DestroyingTheInstanceUnregistersIt) {
    service.Init(Data());
    world.scene.Destroy(service.Owner());
    EXPECT_EQ(LocalizationService::I, nullptr);
}

TEST(LocalizationStartUp, FirstStartStoresTheDeviceLanguageBeforeLaterSteps) {
    LogCapture log;  // the services this test leaves unwired are reported
    test::FixtureTables tables;
    test::TempDir saveDir;
    SaveManager::SetDataFolder(saveDir.Path());
    test::ManualScene world;
    FixedSystemLanguage device{"ro"};
    auto& settings = world.scene.CreateObject("Settings").AddComponent<SettingsService>();
    auto& service = world.scene.CreateObject("Localization").AddComponent<LocalizationService>();
    service.SetSystemLanguage(&device);
    auto& bootstrap = world.scene.CreateObject("Bootstrap").AddComponent<GameBootstrap>();
    bootstrap.SetSettingsService(&settings);
    bootstrap.SetLocalizationService(&service);
    // Nothing above creates a SaveManager or calls Init, so both have to come out of this start.
    world.scene.Start();
    EXPECT_EQ(LocalizationService::I, &service);
    EXPECT_EQ(SaveManager::I->Data.languageCode, "ro");
    EXPECT_EQ(service.Get("hello"), "Salut");
}

}  // namespace
}  // namespace tavrin
