#include "app/screens/Screens.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Image.h"

namespace tavrin {

BuiltScreen BuildBackground(ScreenContext& c) {
    Image& bg = MakePanel(c.parent, c.name, Look::White, 0);
    PlaceStretched(bg.Owner());
    bg.raycastTarget = false;
    AddVerticalGradient(bg, Look::SkyBottom, Look::SkyTop);
    // Two soft lights: a cool one where titles sit, a warm one rising from below.
    MakeGlow(bg.Owner(), "GlowTop", Look::IndigoLight.WithAlpha(0.7f), {1500, 1300}).Owner().rect.anchoredPosition = {0, 420};
    MakeGlow(bg.Owner(), "GlowBottom", Look::Orange.WithAlpha(0.12f), {1700, 900}).Owner().rect.anchoredPosition = {0, -960};
    return {&bg.Owner()};
}

}  // namespace tavrin
