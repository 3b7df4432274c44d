/*
 * Builds the coin balance pill and keeps its widget in c.screens.coins, through which the wiring
 * step later supplies the wallet.
 */
#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinWidgetUI.h"

namespace tavrin {

// The coin balance stays in the top-right corner over every screen.
BuiltScreen BuildCoinHud(ScreenContext& c) {
    Text& text = MakeBalancePill(c.parent, c.name, "Coin", "CoinsText", Look::Gold, 250);
    // MakeBalancePill returns the text, so the pill itself is reached as its parent.
    GameObject& pill = *text.Owner().Parent();
    PlaceCentered(pill, {1, 1}, {-170, -100}, {250, 76});
    auto& widget = pill.AddComponent<CoinWidgetUI>();
    widget.coinsText = &text;
    c.screens.coins = &widget;
    return {&pill};
}

void WireCoinHud(ScreenContext& c) { c.screens.coins->SetWalletService(c.services.wallet); }

}  // namespace tavrin
