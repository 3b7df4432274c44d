#include "game/economy/Reward.h"

#include <array>
#include <utility>

namespace tavrin {
namespace {
constexpr std::array<std::pair<RewardType, std::string_view>, 3> Names = {{
    {RewardType::Coins, "Coins"},
    {RewardType::HintLetters, "HintLetters"},
    {RewardType::HintWords, "HintWords"},
}};
}  // namespace

std::string_view RewardTypeName(RewardType type) {
    for (const auto& [value, name] : Names)
        if (value == type) return name;
    return "";
}

std::optional<RewardType> ParseRewardType(std::string_view name) {
    for (const auto& [value, text] : Names)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace tavrin
