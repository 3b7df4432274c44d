#include "app/screens/Screens.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinWidgetUI.h"

namespace tavrin {

// The coin balance stays in the top-right corner over every screen.
CoinWidgetUI& BuildCoinHud(GameObject& canvas) {
    Text& text = MakeBalancePill(canvas, "CoinHud", "Coin", "CoinsText", Look::Gold, 250);
    GameObject& pill = *text.Owner().Parent();
    PlaceCentered(pill, {1, 1}, {-170, -100}, {250, 76});
    auto& widget = pill.AddComponent<CoinWidgetUI>();
    widget.coinsText = &text;
    return widget;
}

}  // namespace tavrin
