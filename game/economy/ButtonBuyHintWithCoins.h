#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/economy/Reward.h"

namespace tavrin {

class Button;
class HintGrantedAnimation;
class ScreenSwitcher;
class WalletService;

// Trades coins for a hint reward; when the coins are short it opens the shop instead and spends nothing.
class ButtonBuyHintWithCoins final : public Component {
public:
    Reward reward;
    int32_t hintCost = 100;
    WalletService* walletService = nullptr;
    HintGrantedAnimation* hintGrantedAnimation = nullptr;
    ScreenSwitcher* shopScreenSwitcher = nullptr;
    Button* button = nullptr;  // the button on the same object, found at creation

    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ScopedConnection<> _click;
};

}  // namespace tavrin
