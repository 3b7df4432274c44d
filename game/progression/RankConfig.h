#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/ConfigFile.h"
#include "game/progression/RankTier.h"

namespace tavrin {

// A tier as the designers write it in "Config/ranks.json":
// [{"trophiesRequired": 0, "icon": "Ranks/Rank01", "reward": {"type": "Coins", "amount": 100}}, ...]
struct RankTierConfig {
    int32_t trophiesRequired = 0;
    std::string iconPath;
    Reward reward;
};

class RankConfig {
public:
    static constexpr std::string_view ResourcePath = "Config/ranks";

    static std::vector<RankTierConfig> Defaults();
    // At least one tier, requirements strictly rising, every field of the right kind.
    static ConfigResult<std::vector<RankTierConfig>> Parse(std::string_view json);
    static std::vector<RankTierConfig> Load();
    // Tiers with their icons loaded and no names yet (the string table names them).
    static std::vector<RankTier> ToTiers(const std::vector<RankTierConfig>& configs);
};

}  // namespace tavrin
