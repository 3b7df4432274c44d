/*
 * Runs the game's start-up through GameBootstrap, with a save file and level lists in temporary
 * folders. The fixture creates the components but connects only localisation; each test decides
 * whether the level manager and the unlock service are connected too, then starts the scene and
 * looks at the resulting state or the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/GameBootstrap.h"
#include "game/core/SaveManager.h"
#include "game/localization/LocalizationService.h"
#include "game/play/FeatureUnlockService.h"
#include "game/play/LevelManager.h"
#include "tests/game/play/LevelManagerTestWorld.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

class LevelManagerStartUpTest : public ::testing::Test {
protected:
    // Both folders are set here, before a test starts the scene, so that start-up reads the
    // fixture files.
    LevelManagerStartUpTest() {
        test::WriteLevelFixtureAssets(assets.Path());
        Resources::SetRoot(assets.Path());
        SaveManager::SetDataFolder(data.Path());
        bootstrap.SetLocalizationService(&localization);
    }
    // A destructor body runs before the members are destroyed, so the context is reset while the
    // scene and folders still exist.
    ~LevelManagerStartUpTest() override { EngineContext::Current().Reset(); }

    test::TempDir assets;
    test::TempDir data;
    test::ManualScene world;
    GameBootstrap& bootstrap = world.scene.CreateObject("Bootstrap").AddComponent<GameBootstrap>();
    LocalizationService& localization = world.scene.CreateObject("Localization").AddComponent<LocalizationService>();
    LevelManager& levels = world.scene.CreateObject("Levels").AddComponent<LevelManager>();
    FeatureUnlockService& unlocks = world.scene.CreateObject("Unlocks").AddComponent<FeatureUnlockService>();
};

TEST_F(LevelManagerStartUpTest, LevelsLoadInTheSavedLanguageAndUnlocksFollowThem) {
    // The two languages hold different levels, 5 and 2, so a mix-up shows: Romanian must give
    // level 2 out of three.
    test::WriteFile(data.Path() / "save.json",
                    R"({"languageCode":"ro","languagesProgress":[{"languageCode":"en","currentLevel":5},)"
                    R"({"languageCode":"ro","currentLevel":2}]})");
    // The references have to be in place before Start, because the start-up steps use them.
    levels.SetLocalizationService(&localization);
    unlocks.levelManager = &levels;
    bootstrap.SetLevelManager(&levels);
    bootstrap.SetFeatureUnlockService(&unlocks);
    world.scene.Start();
    EXPECT_EQ(levels.LevelCount(), 3);
    EXPECT_EQ(levels.CurrentLevel(), 2);
    EXPECT_EQ(FeatureUnlockService::I, &unlocks);
    EXPECT_EQ(unlocks.UnlockLevel("shop"), 6);
    EXPECT_FALSE(unlocks.IsUnlocked("shop"));
}

TEST_F(LevelManagerStartUpTest, MissingReferencesAreLoggedAndStartUpGoesOn) {
    LogCapture log;
    world.scene.Start();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Start-up: no level manager is set."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Start-up: no feature unlock service is set."));
    // All the steps are still traced although two of them had nothing to work on.
    EXPECT_EQ(bootstrap.StepTrace().size(), 17u);
}

}  // namespace
}  // namespace tavrin
