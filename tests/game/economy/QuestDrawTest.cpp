/*
 * Checks the daily quest draw, which turns a date string, a pool size and a per-day count into
 * distinct pool indices, and the capped addition behind quest progress. Both are free functions
 * called with no fixture, so each expectation rests on the arguments alone.
 */
#include "game/economy/QuestDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

namespace tavrin {
namespace {
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

TEST(QuestDraw, SameDateAndPoolAlwaysGiveTheSameDistinctIndicesInOrder) {
    const std::vector<int> first = DrawQuestIndices("2026-03-14", 12, 3);
    EXPECT_EQ(DrawQuestIndices("2026-03-14", 12, 3), first);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 3u);
    // Indices are zero-based positions in the pool, so 12 itself is already out of range.
    for (int index : first) EXPECT_TRUE(index >= 0 && index < 12);
    // Pinned so that a change of hash or generator, which would reshuffle every player's day, shows here.
    EXPECT_EQ(QuestDateHash("2026-03-14"), 0xa3d55fdbu);
}

TEST(QuestDraw, DaysDifferAndEveryEntryComesUp) {
    std::set<std::vector<int>> draws;
    std::set<int> seen;
    for (int day = 1; day <= 28; ++day) {
        const std::string key = "2026-02-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        const std::vector<int> draw = DrawQuestIndices(key, 12, 3);
        draws.insert(draw);
        seen.insert(draw.begin(), draw.end());
    }
    // The set compares whole ordered draws, and 28 days may produce a few equal ones, hence a
    // bound below 28.
    EXPECT_GT(draws.size(), 20u);
    EXPECT_EQ(seen.size(), 12u);
}

TEST(QuestDraw, CountIsTheSmallerOfQuestsPerDayAndPool) {
    struct Case {
        int pool, perDay;
        size_t expected;
    };
    // The pool caps the count, so 3 from a pool of 2 gives 2, and a negative count acts like zero.
    for (const Case c : {Case{2, 3, 2}, Case{0, 3, 0}, Case{5, 0, 0}, Case{5, -1, 0}, Case{1, 1, 1}, Case{12, 12, 12}}) {
        const std::vector<int> draw = DrawQuestIndices("2026-03-14", c.pool, c.perDay);
        EXPECT_EQ(draw.size(), c.expected) << c.pool << " " << c.perDay;
        EXPECT_EQ(std::set<int>(draw.begin(), draw.end()).size(), c.expected);
    }
}

TEST(QuestDraw, ProgressStopsAtTheTargetAndNeverWraps) {
    struct Case {
        int32_t progress, amount, target, expected;
    };
    // 25 + 12 is 37 and is cut to 30; Max - 1 + 5 would overflow int32_t, so it has to stop at
    // Max.
    for (const Case c : {Case{25, 12, 30, 30}, Case{0, 1, 3, 1}, Case{30, 5, 30, 30}, Case{Max - 1, 5, Max, Max},
                         Case{Max, Max, Max, Max}}) {
        EXPECT_EQ(AdvancedProgress(c.progress, c.amount, c.target), c.expected) << c.progress << "+" << c.amount;
    }
}

}  // namespace
}  // namespace tavrin
