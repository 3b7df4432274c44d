#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "game/economy/Reward.h"

namespace tavrin {

struct Sprite;

struct RankTier {
    std::string name;  // replaced from "rank_tiers" on every language change
    int32_t trophiesRequired = 0;
    const Sprite* icon = nullptr;
    Reward reward;
};

// The figures the rank views and the profile show, computed on demand.
struct RankUIData {
    std::string Name;
    float ProgressNormalized = 0;  // over the whole ladder, 0 to 1
    float ProgressForOne = 0;      // current tier to the next, not clamped
    int32_t CurrentTrophies = 0;
    int32_t NextRankTrophiesRequired = 0;
    const Sprite* Icon = nullptr;
    std::span<const RankTier> AllRanks;  // the service's own table
};

}  // namespace tavrin
