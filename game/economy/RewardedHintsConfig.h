#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/Reward.h"

namespace tavrin {

// What one watched advert grants on the hint offers and in the shop, "Config/rewarded_hints.json":
// {"offerLetters": {"type": "HintLetters", "amount": 3}, "offerWords": {"type": "HintWords", "amount": 1},
//  "shop": [{"type": "HintLetters", "amount": 2}, ...]}. Each offer grants its own currency and the shop
// only hints, as their badges fly into the matching hint balance.
struct RewardedHintsConfig {
    static constexpr std::string_view ResourcePath = "Config/rewarded_hints";

    Reward offerLetters{RewardType::HintLetters, 3};
    Reward offerWords{RewardType::HintWords, 1};
    std::vector<Reward> shop;

    static RewardedHintsConfig Defaults();
    static std::optional<RewardedHintsConfig> Parse(std::string_view json, std::string& error);
    static RewardedHintsConfig Load();
};

}  // namespace tavrin
