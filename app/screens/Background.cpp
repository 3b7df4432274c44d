#include "app/screens/Screens.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Image.h"

namespace tavrin {

void BuildBackground(GameObject& canvas) {
    Image& bg = MakePanel(canvas, "Background", Look::Indigo, 0);
    PlaceStretched(bg.Owner());
    bg.raycastTarget = false;
    // A lighter glow behind the centre of every screen.
    Image& glow = MakePanel(bg.Owner(), "Glow", Look::IndigoLight.WithAlpha(0.55f), 540);
    PlaceCentered(glow.Owner(), {0.5f, 0.62f}, {0, 0}, {1400, 1400});
    glow.raycastTarget = false;
}

}  // namespace tavrin
