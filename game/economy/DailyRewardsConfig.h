#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/Reward.h"

namespace tavrin {

// The designers' reward cycle, "Config/daily_rewards.json":
// {"cycle": [{"type": "Coins", "amount": 100}, ...]}, at least one entry (the screen shows seven).
struct DailyRewardsConfig {
    static constexpr std::string_view ResourcePath = "Config/daily_rewards";

    std::vector<Reward> cycle;

    static DailyRewardsConfig Defaults();
    static std::optional<DailyRewardsConfig> Parse(std::string_view json, std::string& error);
    static DailyRewardsConfig Load();
};

}  // namespace tavrin
