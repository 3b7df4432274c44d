/*
 * Builds the background and title of a full screen. The sky image is itself the root:
 * MakeScreenBackdrop hangs two glows under it and returns its object, to which a screen adds its
 * contents.
 */
#include "app/ui/ScreenBackdrop.h"

#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tavrin {

Image& MakeSky(GameObject& parent, std::string name) {
    Image& sky = MakePanel(parent, std::move(name), Look::White, 0);
    PlaceStretched(sky.Owner());
    AddVerticalGradient(sky, Look::SkyBottom, Look::SkyTop);
    return sky;
}

GameObject& MakeScreenBackdrop(GameObject& parent, std::string name) {
    Image& sky = MakeSky(parent, std::move(name));
    // Glows are anchored at the parent's centre, so 420 is above the middle and -960 below it.
    MakeGlow(sky.Owner(), "GlowTop", Look::IndigoLight.WithAlpha(0.7f), {1500, 1300}).Owner().rect.anchoredPosition = {0, 420};
    MakeGlow(sky.Owner(), "GlowBottom", Look::Orange.WithAlpha(0.12f), {1700, 900}).Owner().rect.anchoredPosition = {0, -960};
    return sky.Owner();
}

Text& MakeScreenTitle(GameObject& screen, std::string_view key, Vec2 position, Vec2 size, float minSize) {
    // The font size of 96 is the upper limit for the fit.
    Text& title = FitText(MakeLocalizedLabel(screen, "Title", key, 96, Look::Gold), minSize);
    // Replaces the label's default stretched layout; a negative y in position moves the title down
    // from the top edge.
    PlaceCentered(title.Owner(), {0.5f, 1}, position, size);
    AddTextGradient(title, Look::Orange, Look::Gold);
    return title;
}

}  // namespace tavrin
