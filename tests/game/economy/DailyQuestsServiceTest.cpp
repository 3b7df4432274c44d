/*
 * Exercises the life of a day's quests: drawing them from the pool, adding progress by quest type,
 * and claiming the reward into the wallet. The save holds the date and the list of quest states,
 * while the pool holds the definitions, and the two are joined by quest id. Tests either let Init
 * draw a set for a new date or plant one with Today, then call the service and read the save, the
 * wallet and the completion count. Moving the clock past midnight makes the next call work on a
 * fresh set.
 */
#include "game/economy/DailyQuestsService.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/economy/QuestDraw.h"
#include "tests/game/economy/EconomyTestWorld.h"

namespace tavrin::test {
namespace {
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

QuestDefinition Def(std::string id, QuestType type, int32_t target, Reward reward = {RewardType::Coins, 100}) {
    return {std::move(id), type, target, reward};
}

class DailyQuestsServiceTest : public EconomyWorld {
protected:
    DailyQuestsServiceTest() {
        // win_a and win_b share a type so that one call can advance both, and the reward amount of
        // 0 in free covers a claim that pays nothing.
        quests.questPool.pool = {Def("win_a", QuestType::WinLevels, 2), Def("win_b", QuestType::WinLevels, 3),
                                 Def("trophies", QuestType::EarnTrophies, 30, {RewardType::HintWords, 1}),
                                 Def("free", QuestType::UseWordHint, 1, {RewardType::Coins, 0})};
    }
    // Today's saved set made by hand, so each test picks its quests.
    void Today(std::vector<QuestState> states) {
        // The date has to match the clock before Init runs, or Init would replace the planted list
        // with a drawn one.
        Data().dailyQuestDateUtc = UtcClock::DateText(UtcClock::Now());
        Data().dailyQuests = std::move(states);
        quests.Init(Data(), &wallet);
    }

    DailyQuestsService& quests = s.scene.CreateObject("Quests").AddComponent<DailyQuestsService>();
    int completed = 0;
    // Its initializer uses quests, so it has to stay declared after it.
    ScopedConnection<> completedHook{quests.OnQuestCompleted, [this] { ++completed; }};
};

TEST_F(DailyQuestsServiceTest, FirstUseOfADayDrawsFromThePoolByTheDateAlone) {
    // One day behind the test clock, which makes the finished win_a state stale: Init must drop it
    // and draw again.
    Data().dailyQuestDateUtc = "2026-03-13";
    Data().dailyQuests = {{"win_a", 2, true}};
    quests.Init(Data(), &wallet);
    EXPECT_EQ(Data().dailyQuestDateUtc, "2026-03-14");
    ASSERT_EQ(Data().dailyQuests.size(), 3u);
    // Arguments are the date text, the pool size (4) and the number of quests wanted (3). The same
    // date gives the same indices, so the expected draw can be worked out here independently.
    const std::vector<int> expected = DrawQuestIndices("2026-03-14", 4, 3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Data().dailyQuests[i], (QuestState{quests.questPool.pool[static_cast<size_t>(expected[i])].id, 0, false}));
        EXPECT_EQ(quests.TodayDefinitions()[i].id, Data().dailyQuests[i].questId);
    }
    EXPECT_TRUE(MarkedDirty());
    quests.EnsureTodayQuests();  // same day, list non-empty: nothing changes
    EXPECT_FALSE(MarkedDirty());
}

TEST_F(DailyQuestsServiceTest, PoolSmallerThanTheDayOrEmpty) {
    quests.questPool.pool.resize(2);
    quests.Init(Data(), &wallet);
    EXPECT_EQ(Data().dailyQuests.size(), 2u);
    quests.questPool.pool.clear();
    // A new day is needed for the emptied pool to show, because a non-empty list for the same day
    // is left alone.
    NextDays(1);
    quests.EnsureTodayQuests();
    EXPECT_TRUE(Data().dailyQuests.empty());
    EXPECT_TRUE(quests.TodayDefinitions().empty());
}

TEST_F(DailyQuestsServiceTest, ProgressCapsAtTheTargetAndAStillQuestIsNotMarked) {
    Today({{"trophies", 25, false}});
    quests.AddProgress(QuestType::EarnTrophies, 12);
    EXPECT_EQ(quests.GetState("trophies")->progress, 30);
    EXPECT_TRUE(MarkedDirty());
    // From here no call may change anything: one hits a quest already at 30, one adds 0 and one is
    // negative. MarkedDirty above has used up the earlier change, so the check below sees just
    // these three.
    quests.AddProgress(QuestType::EarnTrophies, 12);
    quests.AddProgress(QuestType::WinLevels, 0);
    quests.AddProgress(QuestType::EarnTrophies, -3);
    EXPECT_EQ(quests.GetState("trophies")->progress, 30);
    EXPECT_FALSE(MarkedDirty());
}

TEST_F(DailyQuestsServiceTest, EveryUnclaimedQuestOfTheTypeAdvances) {
    Today({{"win_a", 0, false}, {"win_b", 0, false}, {"trophies", 0, false}});
    quests.AddProgress(QuestType::WinLevels, 1);
    EXPECT_EQ(quests.GetState("win_a")->progress, 1);
    EXPECT_EQ(quests.GetState("win_b")->progress, 1);
    EXPECT_EQ(quests.GetState("trophies")->progress, 0);
    // A claimed quest is frozen at 2 while win_b, of the same type, still moves.
    Today({{"win_a", 2, true}, {"win_b", 0, false}});
    quests.AddProgress(QuestType::WinLevels, 1);
    EXPECT_EQ(quests.GetState("win_a")->progress, 2);
    EXPECT_EQ(quests.GetState("win_b")->progress, 1);
}

TEST_F(DailyQuestsServiceTest, ProgressAfterMidnightLandsInTheNewDay) {
    Today({{"win_a", 1, false}});
    NextDays(1);
    quests.AddProgress(QuestType::WinLevels, 1);
    EXPECT_EQ(Data().dailyQuestDateUtc, "2026-03-15");
    // The new draw may or may not hold win_a, so the test sets a bound instead of an exact value.
    // Yesterday's 1 carried over would give 2 and break it.
    for (const QuestState& state : Data().dailyQuests) EXPECT_LE(state.progress, 1);
}

TEST_F(DailyQuestsServiceTest, ProgressSaturatesOnAHugeTarget) {
    quests.questPool.pool.push_back(Def("huge", QuestType::EarnTrophies, Max));
    // Max - 3 + Max does not fit in int32_t, so the sum must be limited before it can wrap to a
    // negative number.
    Today({{"huge", Max - 3, false}});
    quests.AddProgress(QuestType::EarnTrophies, Max);
    EXPECT_EQ(quests.GetState("huge")->progress, Max);
    EXPECT_TRUE(quests.CanClaim("huge"));
}

TEST_F(DailyQuestsServiceTest, ClaimGrantsOnceAndCountsTheQuest) {
    // The first quest stands at 30 of 30 and can be claimed; the second is at 1 of 2 and must be
    // refused.
    Today({{"trophies", 30, false}, {"win_a", 1, false}});
    EXPECT_FALSE(quests.CanClaim("win_a"));
    EXPECT_FALSE(quests.Claim("win_a"));
    EXPECT_TRUE(quests.Claim("trophies"));
    EXPECT_EQ(wallet.HintWords(), 1);
    EXPECT_TRUE(quests.GetState("trophies")->claimed);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(MarkedDirty());
    EXPECT_FALSE(quests.Claim("trophies"));
    EXPECT_FALSE(quests.Claim("nowhere"));
    EXPECT_EQ(wallet.HintWords(), 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(DailyQuestsServiceTest, ZeroRewardQuestIsClaimedAndCountedWithoutAGrant) {
    Today({{"free", 1, false}});
    EXPECT_TRUE(quests.Claim("free"));
    // 300 is the starting balance, so nothing was paid although the claim succeeded.
    EXPECT_EQ(wallet.Coins(), 300);
    EXPECT_EQ(completed, 1);
}

TEST_F(DailyQuestsServiceTest, SavedIdsGoneFromThePoolAreSkippedButKept) {
    Today({{"retired", 5, false}, {"win_a", 2, false}});
    // Skipping shifts positions: win_a is entry 1 in the save but entry 0 here. Match the two
    // lists by id, not by index, once a quest has left the pool.
    ASSERT_EQ(quests.TodayDefinitions().size(), 1u);
    EXPECT_EQ(quests.TodayDefinitions()[0].id, "win_a");
    EXPECT_FALSE(quests.CanClaim("retired"));
    EXPECT_EQ(Data().dailyQuests.size(), 2u);
}

}  // namespace
}  // namespace tavrin::test
