/*
 * Ties a button's click to a purchase: the balance check picks between opening the shop and
 * spending, and the reward follows only a successful spend. The click connection is made in Awake
 * and dropped in OnDestroy, because its handler captures this.
 */
#include "game/economy/ButtonBuyHintWithCoins.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/economy/HintGrantedAnimation.h"
#include "game/economy/Reward.h"
#include "game/economy/WalletService.h"
#include "game/ui/ScreenSwitcher.h"

namespace tavrin {

void ButtonBuyHintWithCoins::Awake() {
    button = Owner().GetComponent<Button>();
    if (button) _click = ScopedConnection<>(button->onClick, [this] { OnClick(); });
}

void ButtonBuyHintWithCoins::OnDestroy() { _click.Reset(); }

void ButtonBuyHintWithCoins::OnClick() {
    if (!walletService) return;
    if (walletService->Coins() < hintCost) {
        if (shopScreenSwitcher) shopScreenSwitcher->ShowScreen();
        return;
    }
    // A refused spend ends here, so no reward is granted without payment.
    if (!walletService->SpendCoins(hintCost)) return;
    RewardExtensions::Grant(reward, walletService);
    if (hintGrantedAnimation) hintGrantedAnimation->Play(reward);
}

}  // namespace tavrin
