#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrin {

enum class RewardType : int32_t { Coins = 0, HintLetters = 1, HintWords = 2 };

// A prize: a currency and an amount. Designer data only; never stored in the save.
struct Reward {
    RewardType type = RewardType::Coins;
    int32_t amount = 0;
    bool operator==(const Reward&) const = default;
};

// The names designers write in the config files ("Coins", "HintLetters", "HintWords").
std::string_view RewardTypeName(RewardType type);
std::optional<RewardType> ParseRewardType(std::string_view name);

}  // namespace tavrin
