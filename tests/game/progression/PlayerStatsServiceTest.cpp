/*
 * Checks the service that keeps the player's lifetime counters in the save. Each record call is
 * followed from the counter it changes to the change event and the save's dirty mark, and calls
 * that change nothing must leave both alone. The fixture counts events in a shared field, and some
 * tests write the save directly to reach a state without firing any.
 */
#include "game/progression/PlayerStatsService.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/ui/Sprite.h"
#include "game/core/SaveData.h"
#include "game/services/AnalyticsService.h"
#include "platform/analytics/RecordingAnalyticsSdk.h"
#include "tests/game/progression/ProgressionTestWorld.h"

namespace tavrin {
namespace {

class PlayerStatsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        p.stats->OnPlayerStatsChanged.Subscribe([this] { ++changes; });
        // Called for its side effect: reading the mark also resets it, so a mark left by the setup
        // cannot be taken for one made by a test.
        p.MarkedDirty();
    }
    test::ProgressionWorld p;
    PlayerStats& Stats() { return p.Data().playerStats; }
    int changes = 0;
};

TEST_F(PlayerStatsServiceTest, EachRecordCountsOnceFiresOnceAndMarksTheSave) {
    // Each case pairs a call with a pointer to the counter it must change, so one loop can check
    // the value, the single event and the mark for all of them.
    const struct {
        std::function<void(PlayerStatsService&)> record;
        int32_t PlayerStats::*counter;
        int32_t expected;
    } cases[] = {
        {[](PlayerStatsService& s) { s.RecordLevelCompleted(); }, &PlayerStats::totalLevelsCompleted, 1},
        {[](PlayerStatsService& s) { s.RecordWordsSolved(1); }, &PlayerStats::totalWordsSolved, 1},
        {[](PlayerStatsService& s) { s.RecordQuestCompleted(); }, &PlayerStats::totalQuestsCompleted, 1},
        {[](PlayerStatsService& s) { s.RecordTrophiesEarned(9); }, &PlayerStats::totalTrophiesEarned, 9},
        {[](PlayerStatsService& s) { s.RecordStreak(4); }, &PlayerStats::bestStreak, 4},
    };
    for (const auto& c : cases) {
        changes = 0;
        c.record(*p.stats);
        EXPECT_EQ(Stats().*c.counter, c.expected);
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(p.MarkedDirty());
    }
}

TEST_F(PlayerStatsServiceTest, CountersStopAtTheLargestValue) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    Stats().totalLevelsCompleted = Max;
    // Adding 5 to a value one below the limit would overflow a signed 32-bit integer, which is
    // undefined in C++, so the sum must be limited before it is stored.
    Stats().totalWordsSolved = Max - 1;
    p.stats->RecordLevelCompleted();
    p.stats->RecordWordsSolved(5);
    EXPECT_EQ(Stats().totalLevelsCompleted, Max);
    EXPECT_EQ(Stats().totalWordsSolved, Max);
}

TEST_F(PlayerStatsServiceTest, OnlyALongerStreakIsKept) {
    Stats().bestStreak = 5;
    p.stats->RecordStreak(3);
    // Equal to the stored best, so it counts as no change: neither an event nor a dirty mark.
    p.stats->RecordStreak(5);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(p.MarkedDirty());
    p.stats->RecordStreak(6);
    EXPECT_EQ(Stats().bestStreak, 6);
    EXPECT_EQ(changes, 1);
}

TEST_F(PlayerStatsServiceTest, AQuestIsLoggedBeforeListenersHearOfIt) {
    // The analytics state is static and shared between tests, so it is emptied before and after
    // this one.
    AnalyticsService::ResetForTests();
    AnalyticsService::Initialize(false);
    size_t queuedWhenFired = 0;
    // The listener notes the queue's length at the moment it is told; 1 means the event had been
    // queued by then, 0 would mean the listeners came first.
    p.stats->OnPlayerStatsChanged.Subscribe([&] { queuedWhenFired = AnalyticsService::PendingEvents().size(); });
    p.stats->RecordQuestCompleted();
    // An ASSERT, because front() on an empty queue below would be undefined behaviour.
    ASSERT_EQ(queuedWhenFired, 1u);
    EXPECT_EQ(AnalyticsService::PendingEvents().front().Name, "quest_completed");
    EXPECT_TRUE(AnalyticsService::PendingEvents().front().Parameters.empty());
    AnalyticsService::ResetForTests();
}

TEST_F(PlayerStatsServiceTest, AvatarIdsOutsideThePicturesShowNone) {
    Sprite a, b;
    // Two pictures make 0 and 1 the valid ids; 2 and -1 are the nearest values outside on each
    // side.
    p.stats->SetAvatarOptions({&a, &b});
    EXPECT_EQ(p.stats->GetAvatarSprite(1), &b);
    EXPECT_EQ(p.stats->GetAvatarSprite(2), nullptr);
    EXPECT_EQ(p.stats->GetAvatarSprite(-1), nullptr);
    p.stats->SetAvatarId(9);  // kept as it is, never corrected
    EXPECT_EQ(Stats().avatarId, 9);
    // The one event comes from SetAvatarId; handing over the pictures fires none.
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace tavrin
