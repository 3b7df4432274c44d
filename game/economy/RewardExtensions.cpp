/*
 * Maps a reward's type to the wallet balance it fills and to the icon that stands for it.
 */
#include "game/economy/RewardExtensions.h"

#include <string>

#include "engine/core/Log.h"
#include "game/economy/Icons.h"
#include "game/economy/WalletService.h"

namespace tavrin {

void RewardExtensions::Grant(const Reward& reward, WalletService* walletService) {
    // Without a wallet the reward is dropped, and no warning is logged.
    if (!walletService) return;
    switch (reward.type) {
        case RewardType::Coins: walletService->AddCoins(reward.amount); return;
        case RewardType::HintLetters: walletService->AddHintLetters(reward.amount); return;
        case RewardType::HintWords: walletService->AddHintWords(reward.amount); return;
    }
    // Reached only by a value outside the listed types, as each case returns. A new type needs a
    // case here and in GetIcon.
    Log::Warning("Unknown reward type: " + std::to_string(static_cast<int32_t>(reward.type)));
}

const Sprite* RewardExtensions::GetIcon(const Reward& reward) {
    switch (reward.type) {
        case RewardType::Coins: return Icons::CoinIcon();
        case RewardType::HintLetters: return Icons::HintLetterIcon();
        case RewardType::HintWords: return Icons::HintWordIcon();
    }
    return nullptr;
}

}  // namespace tavrin
