/*
 * Keeps a coin label in step with the wallet: enabling subscribes to the coin event and draws at
 * once, disabling drops the subscription.
 */
#include "game/economy/CoinWidgetUI.h"

#include "game/core/SceneReferences.h"
#include "game/economy/BalanceLabel.h"
#include "game/economy/WalletService.h"

namespace tavrin {

void CoinWidgetUI::Start() {
    ReportMissingReferences(*this, "CoinWidgetUI",
                            {{"_walletService", _walletService != nullptr}, {"coinsText", coinsText != nullptr}});
}

void CoinWidgetUI::OnEnable() {
    if (!_walletService) return;
    _coinsChanged = ScopedConnection<>(_walletService->OnCoinsChanged, [this] { Refresh(); });
    // Coins may have changed while the widget was unsubscribed, and the event alone would leave
    // the old number showing.
    Refresh();
}

void CoinWidgetUI::OnDisable() { _coinsChanged.Reset(); }

void CoinWidgetUI::Refresh() {
    if (_walletService) ShowBalance(coinsText, _walletService->Coins(), false);
}

}  // namespace tavrin
