#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/Reward.h"

namespace tavrin {

// The designers' reward box, "Config/reward_box.json": {"ladder": [{"type": "Coins", "amount": 50}, ...],
// "bonusReward": {...}}; the ladder is claimed in order, one step per watched advert; the bonus is what the
// screen's extra advert button grants.
struct RewardBoxConfig {
    static constexpr std::string_view ResourcePath = "Config/reward_box";

    std::vector<Reward> ladder;
    Reward bonusReward{RewardType::HintLetters, 1};

    static RewardBoxConfig Defaults();
    static std::optional<RewardBoxConfig> Parse(std::string_view json, std::string& error);
    static RewardBoxConfig Load();
};

}  // namespace tavrin
