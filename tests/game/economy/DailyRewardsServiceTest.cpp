/*
 * Tests the daily reward streak: whether today can be claimed, which cycle entry is due and what a
 * claim changes. The answers are worked out from two saved values, the date text of the last claim
 * and the streak number, compared with the UTC clock. A claim the day after the last one extends
 * the streak, a longer gap restarts it, and a stored date of today or later blocks it. Tests set
 * those values or move the clock, claim, and read the save, the wallet and the streaks reported by
 * the event.
 */
#include "game/economy/DailyRewardsService.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/economy/DailyRewardRules.h"
#include "tests/game/economy/EconomyTestWorld.h"

namespace tavrin::test {
namespace {
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

class DailyRewardsServiceTest : public EconomyWorld {
protected:
    DailyRewardsServiceTest() {
        // Entry i pays (i + 1) * 10, so the coins gained tell which entry was used.
        for (int32_t day = 1; day <= 7; ++day) rewards.cycle.push_back({RewardType::Coins, day * 10});
        rewards.Init(Data(), &wallet);
    }

    DailyRewardsService& rewards = s.scene.CreateObject("DailyRewards").AddComponent<DailyRewardsService>();
    std::vector<int32_t> claimedStreaks;
    // Uses both rewards and claimedStreaks, so it must be declared after them. The lambda's s is
    // the streak and hides the world member of that name.
    ScopedConnection<int32_t> hook{rewards.OnDailyRewardClaimed, [this](int32_t s) { claimedStreaks.push_back(s); }};
};

TEST_F(DailyRewardsServiceTest, NewSaveClaimsDayOneOncePerUtcDay) {
    EXPECT_TRUE(rewards.CanClaimToday());
    EXPECT_EQ(rewards.GetTodayIndex(), 0);
    EXPECT_TRUE(rewards.Claim());
    EXPECT_EQ(Data().dailyRewardStreak, 1);
    EXPECT_EQ(Data().lastDailyRewardClaimUtc, "2026-03-14T00:00:00.0000000Z");
    EXPECT_EQ(wallet.Coins(), 310);
    EXPECT_TRUE(MarkedDirty());
    SetUtc({2026, 3, 14}, 86399);  // the last second of the same UTC day
    EXPECT_FALSE(rewards.CanClaimToday());
    // After a claim the index still names the entry just taken, not tomorrow's.
    EXPECT_EQ(rewards.GetTodayIndex(), 0);
    EXPECT_FALSE(rewards.Claim());
    EXPECT_EQ(wallet.Coins(), 310);
}

TEST_F(DailyRewardsServiceTest, SevenDaysInARowPayTheBonusAndTheEighthStartsTheCycleAgain) {
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(rewards.GetTodayIndex(), day);
        ASSERT_TRUE(rewards.Claim());
        NextDays(1);
    }
    // The cycle itself pays 280 coins. The 6 letters and 2 words come on top as the seventh-day
    // bonus, and the eighth claim then adds entry 0's 10 coins, giving 590.
    EXPECT_EQ(wallet.Coins(), 300 + 10 + 20 + 30 + 40 + 50 + 60 + 70);
    EXPECT_EQ(wallet.HintLetters(), 3 + 6);
    EXPECT_EQ(wallet.HintWords(), 2);
    EXPECT_EQ(rewards.GetTodayIndex(), 0);
    ASSERT_TRUE(rewards.Claim());
    EXPECT_EQ(Data().dailyRewardStreak, 8);
    EXPECT_EQ(wallet.Coins(), 590);
    EXPECT_EQ(claimedStreaks, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(DailyRewardsServiceTest, AMissedDayStartsAgainAtTheFirstEntry) {
    // Two days before the test clock's March 14, so March 13 was missed and the stored 4 no longer
    // counts.
    Data().lastDailyRewardClaimUtc = "2026-03-12T00:00:00.0000000Z";
    Data().dailyRewardStreak = 4;
    EXPECT_TRUE(rewards.CanClaimToday());
    EXPECT_EQ(rewards.GetTodayIndex(), 0);
    EXPECT_EQ(rewards.PeekTodayReward(), (Reward{RewardType::Coins, 10}));
    ASSERT_TRUE(rewards.Claim());
    EXPECT_EQ(Data().dailyRewardStreak, 1);
}

TEST_F(DailyRewardsServiceTest, StoredTextDecidesTheStreak) {
    struct Case {
        const char* lastClaim;
        int32_t streak;
        bool canClaim;
        int32_t index;
        int32_t streakAfterClaim;  // 0: the claim is refused
    };
    // With a claim due after yesterday's, the index is streak % 7: 4 gives 4, 9 gives 2, 13 gives
    // 6. When the claim is refused it is the entry of the last one, (streak - 1) % 7, so 2 gives 1
    // and 0 wraps to 6. For -9 the remainder is -2, and adding 7 gives 5. A streak at Max stays
    // there instead of overflowing.
    const Case cases[] = {
        {"2026-03-13T00:00:00.0000000Z", 4, true, 4, 5},  // yesterday continues
        {"2026-03-13T23:59:59.9999999Z", 9, true, 2, 10}, // cut to its date
        {"2026-03-13", 13, true, 6, 14},                  // a date alone parses too
        {"not a date", 6, true, 0, 1},                    // unreadable: never claimed
        {"", 3, true, 0, 1},
        {"2026-03-16T00:00:00.0000000Z", 2, false, 1, 0},  // the clock went back: blocked
        {"2026-03-13T00:00:00.0000000Z", Max, true, Max % 7, Max},
        {"2026-03-13T00:00:00.0000000Z", -9, true, 5, -8},  // a damaged save never gives a negative index
        {"2026-03-14T00:00:00.0000000Z", 0, false, 6, 0},
    };
    for (const Case& c : cases) {
        Data().lastDailyRewardClaimUtc = c.lastClaim;
        Data().dailyRewardStreak = c.streak;
        // Both questions are asked before Claim, which rewrites the date and streak they depend
        // on.
        EXPECT_EQ(rewards.CanClaimToday(), c.canClaim) << c.lastClaim;
        EXPECT_EQ(rewards.GetTodayIndex(), c.index) << c.lastClaim << " " << c.streak;
        EXPECT_EQ(rewards.Claim(), c.streakAfterClaim != 0);
        if (c.streakAfterClaim != 0) {
            EXPECT_EQ(Data().dailyRewardStreak, c.streakAfterClaim) << c.lastClaim;
        }
    }
}

TEST_F(DailyRewardsServiceTest, FutureClaimDateBlocksUntilItHasPassed) {
    Data().lastDailyRewardClaimUtc = "2026-03-16T00:00:00.0000000Z";
    Data().dailyRewardStreak = 3;
    // NextDays runs after each attempt, so the tries fall on March 14, 15 and 16. On the 16th the
    // stored date is today, which still counts as claimed.
    for (int day = 0; day < 3; ++day, NextDays(1)) EXPECT_FALSE(rewards.Claim());
    ASSERT_TRUE(rewards.Claim());  // 2026-03-17, the day after the stored date
    EXPECT_EQ(Data().dailyRewardStreak, 4);
}

TEST_F(DailyRewardsServiceTest, ZeroEntryStillPaysTheSeventhDayBonus) {
    rewards.cycle[6] = {RewardType::Coins, 0};
    Data().lastDailyRewardClaimUtc = "2026-03-13T00:00:00.0000000Z";
    // Six days done makes entry 6, just set to 0, the one due. The coins stay at 300 while the
    // bonus lifts the letters from 3 to 9.
    Data().dailyRewardStreak = 6;
    ASSERT_TRUE(rewards.Claim());
    EXPECT_EQ(wallet.Coins(), 300);
    EXPECT_EQ(wallet.HintLetters(), 9);
    EXPECT_EQ(wallet.HintWords(), 2);
}

TEST_F(DailyRewardsServiceTest, EmptyCycleRecordsTheDayButGrantsAndReportsNothing) {
    rewards.cycle.clear();
    // With no entries, index 0 points at nothing, so a caller must check the cycle's size before
    // using it.
    EXPECT_EQ(rewards.GetTodayIndex(), 0);
    EXPECT_EQ(rewards.PeekTodayReward(), Reward{});
    ASSERT_TRUE(rewards.Claim());
    EXPECT_EQ(Data().dailyRewardStreak, 1);
    EXPECT_EQ(wallet.Coins(), 300);
    EXPECT_TRUE(claimedStreaks.empty());
}

}  // namespace
}  // namespace tavrin::test
