/*
 * Checks that the daily services reach the statistics and the analytics through the app's own
 * wiring. The fixture boots a whole app on an empty temporary folder at a fixed time, a test
 * claims something through a service, and Pending then looks for the event in the static analytics
 * queue. That queue outlives a single app, so it is reset before the app is made and again after
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameApp.h"
#include "app/GameServices.h"
#include "engine/core/UtcClock.h"
#include "game/core/SaveData.h"
#include "game/economy/DailyQuestsService.h"
#include "game/economy/DailyRewardsService.h"
#include "game/progression/PlayerStatsService.h"
#include "game/services/AnalyticsService.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

// The real scene, booted and not stepped: analytics still queues every event, so the queue shows what the
// daily services reported through the app's wiring.
class DailyHooks : public ::testing::Test {
protected:
    // FreshAnalytics runs while the argument is evaluated, so the reset comes before the app's
    // constructor.
    DailyHooks() : app(FreshAnalytics(Options())) { app.Boot(); }
    ~DailyHooks() override { AnalyticsService::ResetForTests(); }

    // Earlier tests of this binary leave the static service started.
    static CommandLineOptions FreshAnalytics(CommandLineOptions options) {
        AnalyticsService::ResetForTests();
        return options;
    }

    CommandLineOptions Options() const {
        CommandLineOptions o;
        o.headless = true;
        o.dataDir = data.Path().string();
        o.assetsDir = test::AssetsDir().string();
        o.now = UtcClock::FromDate({2026, 12, 24}) + 8 * 3600 * UtcClock::TicksPerSecond;
        return o;
    }

    // Gives the first queued event of that name, or null. The pointer leads into the queue itself,
    // so use it before more events are added.
    static const AnalyticsService::PendingEvent* Pending(const std::string& name) {
        const auto& events = AnalyticsService::PendingEvents();
        const auto it = std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.Name == name; });
        return it == events.end() ? nullptr : &*it;
    }

    // Declared before the app because Options reads its path while the app is being constructed;
    // it is also destroyed after the app.
    test::TempDir data;
    GameApp app;
};

TEST_F(DailyHooks, AClaimedQuestCountsInTheStatisticsAndLogsQuestCompleted) {
    DailyQuestsService& quests = *app.Services().dailyQuests;
    ASSERT_FALSE(quests.TodayDefinitions().empty());
    const QuestDefinition first = quests.TodayDefinitions()[0];
    // Adding the whole target in one step completes the quest, so the claim can succeed.
    quests.AddProgress(first.type, first.target);
    ASSERT_TRUE(quests.Claim(first.id));
    EXPECT_EQ(app.Services().playerStats->GetPlayerStats().totalQuestsCompleted, 1);
    const auto* event = Pending("quest_completed");
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->Parameters.empty());
}

TEST_F(DailyHooks, ADailyRewardClaimLogsItsStreak) {
    ASSERT_TRUE(app.Services().dailyRewards->Claim());
    const auto* event = Pending("daily_reward_claim");
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->Parameters.size(), 1u);
    // The data folder is new, so this is the first claim and the streak is 1.
    EXPECT_EQ(event->Parameters[0], (AnalyticsParameter{"streak", int64_t{1}}));
}

}  // namespace
}  // namespace tavrin
