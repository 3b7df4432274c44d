#pragma once
#include "game/economy/Reward.h"

namespace tavrin {

struct Sprite;
class WalletService;

struct RewardExtensions {
    // Adds the reward to its balance; an unknown type grants nothing and logs a warning.
    static void Grant(const Reward& reward, WalletService* walletService);
    // The icon of the reward's currency, none for an unknown type.
    static const Sprite* GetIcon(const Reward& reward);
};

}  // namespace tavrin
