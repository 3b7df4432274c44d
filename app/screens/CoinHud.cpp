#include "app/screens/Screens.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinWidgetUI.h"

namespace tavrin {

// The coin balance stays in the top-right corner over every screen.
CoinWidgetUI& BuildCoinHud(GameObject& canvas) {
    Image& pill = MakePanel(canvas, "CoinHud", Look::IndigoLight, 40);
    PlaceCentered(pill.Owner(), {1, 1}, {-170, -80}, {270, 84});
    pill.raycastTarget = false;
    Image& icon = MakeIcon(pill.Owner(), "Icon", "Coin", {76, 76});
    PlaceCentered(icon.Owner(), {0, 0.5f}, {42, 0}, {76, 76});
    Text& text = MakeLabel(pill.Owner(), "CoinsText", "", 54, Look::Gold);
    PlaceStretched(text.Owner(), 84, 10, 0, 0);
    auto& widget = pill.Owner().AddComponent<CoinWidgetUI>();
    widget.coinsText = &text;
    return widget;
}

}  // namespace tavrin
