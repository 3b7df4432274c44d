#include "app/ui/ScreenBackdrop.h"

#include "app/ui/UiKit.h"
#include "engine/ui/Image.h"

namespace tavrin {

GameObject& MakeScreenBackdrop(GameObject& parent, std::string name) {
    Image& sky = MakePanel(parent, std::move(name), Look::White, 0);
    PlaceStretched(sky.Owner());
    AddVerticalGradient(sky, Look::SkyBottom, Look::SkyTop);
    MakeGlow(sky.Owner(), "GlowTop", Look::IndigoLight.WithAlpha(0.7f), {1500, 1300}).Owner().rect.anchoredPosition = {0, 420};
    MakeGlow(sky.Owner(), "GlowBottom", Look::Orange.WithAlpha(0.12f), {1700, 900}).Owner().rect.anchoredPosition = {0, -960};
    return sky.Owner();
}

}  // namespace tavrin
