/*
 * Starts a scene that holds a GameBootstrap and checks what start-up leaves behind: the step
 * order, the frame rate, the save file and the services wired to the save. The fixture resets the
 * static haptics state and points the save folder at a temporary directory. Tests then write any
 * save.json they need, add their components and call Start last, because the save is read during
 * Start. Results are read back through the SaveManager and Haptics statics, the recording bridge
 * and the captured log.
 */
#include "game/core/GameBootstrap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/SaveManager.h"
#include "game/core/SettingsService.h"
#include "game/economy/DailyQuestsService.h"
#include "game/economy/DailyRewardsService.h"
#include "game/economy/WalletService.h"
#include "game/feedback/Haptics.h"
#include "platform/haptics/RecordingHapticsBridge.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {
namespace fs = std::filesystem;

// Sits before the bootstrap in the hierarchy and records what the game looked like at its creation.
class CreationProbe final : public Component {
public:
    SettingsService* settings = nullptr;
    RecordingHapticsBridge* bridge = nullptr;
    bool sawLoadedSave = false;
    bool sawSettingsWired = false;
    size_t hapticsBindings = 0;

protected:
    void Awake() override {
        // A default save has 300 coins, so 41 can only have come from the file the test wrote.
        sawLoadedSave = SaveManager::I && SaveManager::I->Data.coins == 41;
        // Compares addresses, not values: the service must work on the save's own settings record,
        // and a copy with equal contents would fail.
        sawSettingsWired = SaveManager::I && &settings->Settings() == &SaveManager::I->Data.settings;
        hapticsBindings = bridge->bindings.size();
    }
};

class GameBootstrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        Haptics::ResetForTests();
        Haptics::SetBridge(&bridge);
        SaveManager::SetDataFolder(dir.Path());
        // Overwrites any rate left by an earlier test, so the 60 expected later has to come from
        // start-up.
        Application::SetTargetFrameRate(-1);
    }
    // Runs before the fixture's members are destroyed, so haptics is reset while the bridge it was
    // given still exists.
    void TearDown() override { Haptics::ResetForTests(); }

    GameBootstrap& AddBootstrap(bool wireSettings = true) {
        auto& bootstrap = world.scene.CreateObject("Bootstrap").AddComponent<GameBootstrap>();
        if (wireSettings) bootstrap.SetSettingsService(&settings);
        return bootstrap;
    }

    test::TempDir dir;
    RecordingHapticsBridge bridge;
    test::ManualScene world;
    // Must stay declared after world, because its initialiser creates an object in that scene.
    SettingsService& settings = world.scene.CreateObject("Settings").AddComponent<SettingsService>();
};

TEST_F(GameBootstrapTest, RunsTheStartUpStepsInOrder) {
    GameBootstrap& bootstrap = AddBootstrap();
    world.scene.Start();
    const std::vector<std::string_view> expected = {
        "SetTargetFrameRate", "EnsureSaveManager", "TakeSaveManager", "StartAnalytics",  "InitRanks",
        "InitLocalization",   "InitWallet",        "InitDailyQuests", "InitDailyRewards", "InitRewardBox",
        "InitPlayerStats",    "InitLevels",        "InitSound",       "InitSettings",     "InitFeatureUnlocks",
        "InitRateUs",         "InitHaptics"};
    EXPECT_EQ(bootstrap.StepTrace(), expected);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_TRUE(fs::exists(dir.Path() / "save.json"));
}

TEST_F(GameBootstrapTest, FinishesBeforeAnyOtherComponentIsCreated) {
    test::WriteFile(dir.Path() / "save.json", R"({"coins":41})");
    auto& probe = world.scene.CreateObject("Probe").AddComponent<CreationProbe>();
    probe.settings = &settings;
    probe.bridge = &bridge;
    AddBootstrap();
    world.scene.Start();
    EXPECT_TRUE(probe.sawLoadedSave);
    EXPECT_TRUE(probe.sawSettingsWired);
    EXPECT_EQ(probe.hapticsBindings, 1u);
}

TEST_F(GameBootstrapTest, HapticsSwitchComesFromTheSaveBeforeItsStartUp) {
    test::WriteFile(dir.Path() / "save.json", R"({"settings":{"isHapticsOn":false}})");
    AddBootstrap();
    world.scene.Start();
    EXPECT_FALSE(Haptics::Enabled);
    // Switching haptics off does not skip the binding: the bridge is still bound once and support
    // is still reported.
    EXPECT_EQ(bridge.bindings, std::vector<std::string>{Haptics::AndroidClassName});
    EXPECT_TRUE(Haptics::IsSupported());
}

TEST_F(GameBootstrapTest, DailyServicesGetTheLoadedSaveAndTheWallet) {
    test::WriteFile(dir.Path() / "save.json", R"({"coins":41,"dailyQuestDateUtc":"2001-01-01"})");
    auto& wallet = world.scene.CreateObject("Wallet").AddComponent<WalletService>();
    auto& quests = world.scene.CreateObject("Quests").AddComponent<DailyQuestsService>();
    // With a single quest in the pool the draw has no other choice, so the test can claim "win" by
    // its id.
    quests.questPool.pool = {{"win", QuestType::WinLevels, 1, {RewardType::Coins, 9}}};
    auto& rewards = world.scene.CreateObject("Rewards").AddComponent<DailyRewardsService>();
    rewards.cycle = {{RewardType::Coins, 5}};
    GameBootstrap& bootstrap = AddBootstrap();
    bootstrap.SetWalletService(&wallet);
    bootstrap.SetDailyQuestsService(&quests);
    bootstrap.SetDailyRewardsService(&rewards);
    world.scene.Start();
    EXPECT_NE(SaveManager::I->Data.dailyQuestDateUtc, "2001-01-01");  // drawn at start-up for today
    quests.AddProgress(QuestType::WinLevels, 1);
    EXPECT_TRUE(quests.Claim("win"));
    EXPECT_TRUE(rewards.Claim());
    // 41 from the file, 9 from the quest and 5 from the reward make 55, so both claims paid into
    // the loaded save.
    EXPECT_EQ(SaveManager::I->Data.coins, 41 + 9 + 5);
}

TEST_F(GameBootstrapTest, MissingSettingsReferenceIsLoggedAndTheRestStillRuns) {
    LogCapture log;
    GameBootstrap& bootstrap = AddBootstrap(false);
    world.scene.Start();
    // The trace has the same 17 steps as a fully wired start, so InitSettings is still entered and
    // InitHaptics after it still binds.
    EXPECT_EQ(bootstrap.StepTrace().size(), 17u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Start-up: no settings service is set."));
    EXPECT_EQ(bridge.bindings.size(), 1u);
}

}  // namespace
}  // namespace tavrin
