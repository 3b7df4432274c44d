/*
 * Works out a player's place on a tier table: the current tier, the progress figures and how many
 * tiers a claim takes. Figures builds on CurrentTierIndex and the two progress helpers, and
 * nothing is kept between calls.
 */
#include "game/progression/RankLadder.h"

#include <algorithm>

namespace tavrin::RankLadder {

int32_t CurrentTierIndex(std::span<const RankTier> tiers, int32_t trophies) {
    int32_t current = 0;
    // Stops at the first tier not met: 60 trophies against 0, 40, 100 give index 1.
    for (size_t i = 0; i < tiers.size() && trophies >= tiers[i].trophiesRequired; ++i)
        current = static_cast<int32_t>(i);
    return current;
}

namespace {
// In 64 bits and double: the differences of two int32 values do not fit an int32.
float ProgressForOne(int64_t trophies, int64_t cur, int64_t next) {
    // Figures passes equal values at the top tier, which counts as full and would otherwise divide
    // by zero.
    if (next == cur) return 1.0f;
    return static_cast<float>(static_cast<double>(trophies - cur) / static_cast<double>(next - cur));
}

float ProgressNormalized(float forOne, int32_t index, size_t count) {
    if (count <= 1) return 1.0f;  // one tier: the whole ladder is done
    // There are count - 1 steps between tiers: with 12 tiers, 70 trophies between 40 (index 1) and
    // 100 give (0.5 + 1) / 11, about 0.14.
    const float value = (std::clamp(forOne, 0.0f, 1.0f) + static_cast<float>(index)) / static_cast<float>(count - 1);
    return std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

RankUIData Figures(std::span<const RankTier> tiers, int32_t trophies) {
    RankUIData data;
    data.CurrentTrophies = trophies;
    data.AllRanks = tiers;
    if (tiers.empty()) return data;
    const int32_t i = CurrentTierIndex(tiers, trophies);
    const RankTier& tier = tiers[static_cast<size_t>(i)];
    const bool hasNext = static_cast<size_t>(i) + 1 < tiers.size();
    const int32_t next = hasNext ? tiers[static_cast<size_t>(i) + 1].trophiesRequired : tier.trophiesRequired;
    data.ProgressForOne = ProgressForOne(trophies, tier.trophiesRequired, next);
    data.ProgressNormalized = ProgressNormalized(data.ProgressForOne, i, tiers.size());
    data.NextRankTrophiesRequired = next;
    data.Name = tier.name;
    data.Icon = tier.icon;
    return data;
}

int32_t ClaimCount(int32_t currentIndex, int32_t claimedIndex) {
    // Current 5 and claimed 0 leave 5 waiting: one claim takes 3, the next 2.
    const int64_t waiting = static_cast<int64_t>(currentIndex) - claimedIndex;
    return waiting <= 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(MaxTiersPerClaim, waiting));
}

}  // namespace tavrin::RankLadder
