#pragma once
#include <cstdint>
#include <span>

#include "game/progression/RankTier.h"

namespace tavrin {

// The rules of the ladder on a tier table ordered by ascending requirement, without a scene.
namespace RankLadder {
// The last tier whose requirement the trophies meet, walking from the first; 0 when none is met.
int32_t CurrentTierIndex(std::span<const RankTier> tiers, int32_t trophies);
// An empty table gives the zero figures.
RankUIData Figures(std::span<const RankTier> tiers, int32_t trophies);
// How many tiers one claim takes: at most three, none when the claimed index has caught up.
int32_t ClaimCount(int32_t currentIndex, int32_t claimedIndex);
inline constexpr int32_t MaxTiersPerClaim = 3;
}  // namespace RankLadder

}  // namespace tavrin
