#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/GameApp.h"
#include "app/GameServices.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/economy/DailyQuestsService.h"
#include "game/localization/LocalizationService.h"
#include "game/play/TavrinManager.h"
#include "game/progression/RankService.h"
#include "game/services/AnalyticsService.h"
#include "platform/analytics/DesktopAnalyticsSdk.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

// Analytics is static: a game booted earlier in this process must not have answered for this one.
struct FreshAnalytics {
    FreshAnalytics() { AnalyticsService::ResetForTests(); }
    ~FreshAnalytics() { AnalyticsService::ResetForTests(); }
};

// The real game on the shipped assets with its desktop analytics, collecting as after a yes to consent.
class ServiceLinksTest : public ::testing::Test {
protected:
    ServiceLinksTest() : app(Options()) {
        app.Boot();
        // The dependency check answers on a worker thread and is handed over at a later frame; a slow machine
        // (a sanitizer build) gets a generous bound, never a timing expectation.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!AnalyticsService::IsReady() && std::chrono::steady_clock::now() < giveUp) {
            app.StepFrame();
            std::this_thread::yield();
        }
        AnalyticsService::SetCollectionEnabled(true);
    }
    CommandLineOptions Options() const {
        CommandLineOptions o;
        o.headless = true;
        o.dataDir = data.Path().string();
        o.assetsDir = test::AssetsDir().string();
        return o;
    }
    std::string AnalyticsFile() const { return test::ReadFile(data.Path() / DesktopAnalyticsSdk::FileName); }

    test::TempDir data;
    FreshAnalytics fresh;
    GameApp app;
};

TEST_F(ServiceLinksTest, ANewLanguageRenamesTheRanksAndBecomesTheUserProperty) {
    ASSERT_TRUE(AnalyticsService::IsReady());
    GameServices& services = app.Services();
    services.localization->SetLanguage("ro");
    ASSERT_EQ(services.ranks->Tiers().size(), 12u);
    EXPECT_EQ(services.ranks->Tiers()[0].name, "Începător");
    EXPECT_EQ(services.ranks->Tiers()[9].name, "Mare maestru");
    EXPECT_EQ(services.ranks->GetRankUIData().Name, "Începător");
    services.localization->SetLanguage("en");
    EXPECT_EQ(services.ranks->GetRankUIData().Name, "Rookie");
    const std::string lines = AnalyticsFile();
    const size_t ro = lines.find(R"("user_property":{"language":"ro"})");
    ASSERT_NE(ro, std::string::npos) << lines;
    EXPECT_NE(lines.find(R"("user_property":{"language":"en"})", ro), std::string::npos) << lines;
}

TEST_F(ServiceLinksTest, APlayOnTheSceneWritesItsEventsToTheAnalyticsFile) {
    app.Services().play->StartLevel({"DOG", "CAT", "TOP"}, 4, 0, 0);
    const std::string lines = AnalyticsFile();
    EXPECT_NE(lines.find(R"("event":"level_start","params":{"level_index":4,"words_count":3})"), std::string::npos)
        << lines;
}

// The statistics count a claimed quest once, and its analytics event goes out once with it.
TEST_F(ServiceLinksTest, AClaimedQuestIsCountedOnce) {
    DailyQuestsService& quests = *app.Services().dailyQuests;
    ASSERT_FALSE(quests.TodayDefinitions().empty());
    const QuestDefinition def = quests.TodayDefinitions()[0];
    quests.AddProgress(def.type, def.target);
    ASSERT_TRUE(quests.Claim(def.id));
    EXPECT_EQ(SaveManager::I->Data.playerStats.totalQuestsCompleted, 1);
    const std::string lines = AnalyticsFile();
    const size_t first = lines.find(R"("event":"quest_completed")");
    ASSERT_NE(first, std::string::npos) << lines;
    EXPECT_EQ(lines.find(R"("event":"quest_completed")", first + 1), std::string::npos) << lines;
}

}  // namespace
}  // namespace tavrin
