/*
 * Holds what depends on a reward's currency: its name, the wallet call that receives it and its
 * icon. Each is a switch over RewardType with no default, and a value outside the enum falls
 * through to the code after the switch. A new currency needs a case in all three.
 */
#include "game/economy/Reward.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "game/economy/WalletService.h"

namespace tavrin {

std::string_view RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::Coins: return "Coins";
        case RewardType::HintLetters: return "HintLetters";
        case RewardType::HintWords: return "HintWords";
    }
    return {};
}

}  // namespace tavrin

namespace tavrin::RewardExtensions {

void Grant(const Reward& reward, WalletService* walletService) {
    // Without a wallet the reward is dropped and nothing is logged.
    if (!walletService) return;
    switch (reward.type) {
        case RewardType::Coins: walletService->AddCoins(reward.amount); return;
        case RewardType::HintLetters: walletService->AddHintLetters(reward.amount); return;
        case RewardType::HintWords: walletService->AddHintWords(reward.amount); return;
    }
    Log::Warning("Unknown reward type: " + std::to_string(static_cast<int32_t>(reward.type)));
}

const Sprite* GetIcon(const Reward& reward) {
    switch (reward.type) {
        // These paths repeat the constants in Icons, so a renamed file must be changed in both
        // places.
        case RewardType::Coins: return LoadSprite("Icons/Coin");
        case RewardType::HintLetters: return LoadSprite("Icons/HintLetter");
        case RewardType::HintWords: return LoadSprite("Icons/HintWord");
    }
    return nullptr;
}

}  // namespace tavrin::RewardExtensions
