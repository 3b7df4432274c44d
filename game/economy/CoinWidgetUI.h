#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class Text;
class WalletService;

// Header label of the coin balance; redraws on the wallet's event while enabled.
class CoinWidgetUI final : public Component {
public:
    Text* coinsText = nullptr;

    void SetWalletService(WalletService* wallet) { _walletService = wallet; }
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    WalletService* _walletService = nullptr;
    ScopedConnection<> _coinsChanged;
};

}  // namespace tavrin
