#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tavrin {

void BuildHomeScreen(GameObject& canvas, GameServices&) {
    GameObject& home = MakeObject(canvas, "Home");
    PlaceStretched(home);

    Image& logo = MakeIcon(home, "Logo", "Logo", {360, 360});
    PlaceCentered(logo.Owner(), {0.5f, 0.72f}, {0, 0}, {360, 360});
    Text& title = MakeLabel(home, "Title", "TAVRIN", 190, Look::Gold, TextAlignment::MiddleCenter, Look::TitleFont());
    PlaceCentered(title.Owner(), {0.5f, 0.56f}, {0, 0}, {1000, 240});
    Text& tagline = MakeLabel(home, "Tagline", "Link the words", 64, Look::Cream);
    PlaceCentered(tagline.Owner(), {0.5f, 0.49f}, {0, 0}, {1000, 100});

    Button& play = MakeButton(home, "HomePlayButton", "PLAY", Look::Orange, Look::White, {640, 190}, 96);
    PlaceCentered(play.Owner(), {0.5f, 0.33f}, {0, 0}, {640, 190});
    Button& levels = MakeButton(home, "HomeLevelsButton", "LEVELS", Look::Cream, Look::Indigo, {640, 150}, 68);
    PlaceCentered(levels.Owner(), {0.5f, 0.22f}, {0, 0}, {640, 150});
}

}  // namespace tavrin
