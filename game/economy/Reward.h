#pragma once
#include <cstdint>
#include <string_view>

namespace tavrin {

class WalletService;
struct Sprite;

enum class RewardType : int32_t { Coins = 0, HintLetters = 1, HintWords = 2 };

// A currency and an amount; designer data, never saved. The empty reward is (Coins, 0).
struct Reward {
    RewardType type = RewardType::Coins;
    int32_t amount = 0;
    bool operator==(const Reward&) const = default;
};

// "Coins", "HintLetters" or "HintWords" (analytics reports the type by this name); empty for an unknown type.
std::string_view RewardTypeName(RewardType type);

namespace RewardExtensions {
// Adds the reward to the wallet; an unknown type grants nothing and logs a warning.
void Grant(const Reward& reward, WalletService* walletService);
// The currency's icon ("Icons/Coin", "Icons/HintLetter", "Icons/HintWord"), none for an unknown type.
const Sprite* GetIcon(const Reward& reward);
}  // namespace RewardExtensions

}  // namespace tavrin
