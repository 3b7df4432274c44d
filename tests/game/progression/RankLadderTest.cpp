/*
 * Checks the rank arithmetic on plain numbers, without a scene or a save: which tier a trophy
 * count reaches, how full the progress figures are and how many tiers one claim covers.
 */
#include "game/progression/RankLadder.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrin {
namespace {

// The name comes from the requirement, not the position, so 250 gives T250 and a figure from the
// wrong tier shows up by name.
std::vector<RankTier> Ladder(std::vector<int32_t> required) {
    std::vector<RankTier> tiers;
    for (int32_t r : required) tiers.push_back({"T" + std::to_string(r), r, nullptr, {}});
    return tiers;
}

struct FiguresCase {
    std::vector<int32_t> required;
    int32_t trophies;
    int32_t index;
    float forOne;
    float normalized;
    int32_t next;
};

TEST(RankLadderTest, FiguresFollowTheLadder) {
    const FiguresCase cases[] = {
        {{0, 100, 250}, 175, 1, 0.5f, 0.75f, 250},
        {{0, 100, 250}, 300, 2, 1.0f, 1.0f, 250},     // top tier
        {{0, 100, 250}, 100, 1, 0.0f, 0.5f, 250},     // exactly the requirement reaches the tier
        {{0, 100, 250}, 0, 0, 0.0f, 0.0f, 100},
        {{50, 100}, 25, 0, -0.5f, 0.0f, 100},         // below tier 0: negative, the whole-ladder bar clamps
        {{0}, 7, 0, 1.0f, 1.0f, 0},                   // a single tier is the whole ladder
        {{0, 100}, 2147483647, 1, 1.0f, 1.0f, 100},
    };
    // In the first case 175 is 75 of the 150 trophies from 100 to 250, so forOne is 0.5. The
    // whole-ladder figure gives both steps an equal share: (1 + 0.5) / 2 = 0.75, not 175 / 250.
    for (const FiguresCase& c : cases) {
        const std::vector<RankTier> tiers = Ladder(c.required);
        const RankUIData data = RankLadder::Figures(tiers, c.trophies);
        SCOPED_TRACE(c.trophies);
        EXPECT_EQ(RankLadder::CurrentTierIndex(tiers, c.trophies), c.index);
        EXPECT_FLOAT_EQ(data.ProgressForOne, c.forOne);
        EXPECT_FLOAT_EQ(data.ProgressNormalized, c.normalized);
        EXPECT_EQ(data.NextRankTrophiesRequired, c.next);
        EXPECT_EQ(data.CurrentTrophies, c.trophies);
        EXPECT_EQ(data.Name, tiers[static_cast<size_t>(c.index)].name);
        // Compares addresses: the figures point into the caller's table, which must outlive them.
        EXPECT_EQ(data.AllRanks.data(), tiers.data());
    }
}

TEST(RankLadderTest, EmptyTableGivesZeroFigures) {
    const RankUIData data = RankLadder::Figures({}, 40);
    EXPECT_EQ(data.CurrentTrophies, 40);
    EXPECT_EQ(data.NextRankTrophiesRequired, 0);
    EXPECT_TRUE(data.AllRanks.empty());
}

TEST(RankLadderTest, AClaimTakesAtMostThreeTiers) {
    const struct {
        int32_t current, claimed, count;
    } cases[] = {{0, -1, 1}, {4, -1, 3}, {4, 2, 2}, {4, 4, 0}, {2, 5, 0}, {2147483647, -2147483647 - 1, 3}};
    // The counts are current minus claimed, held between 0 and 3. The last pair differs by
    // 4294967295, which would overflow a 32-bit subtraction.
    for (const auto& c : cases) EXPECT_EQ(RankLadder::ClaimCount(c.current, c.claimed), c.count) << c.current;
}

}  // namespace
}  // namespace tavrin
