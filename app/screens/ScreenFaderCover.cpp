#include "app/screens/Screens.h"
#include "app/ui/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/ScreenFader.h"

namespace tavrin {

ScreenFader& BuildScreenFader(GameObject& canvas) {
    Image& cover = MakePanel(canvas, "ScreenFader", Color::FromHex(0x140B2E), 0);
    PlaceStretched(cover.Owner());
    auto& group = cover.Owner().AddComponent<CanvasGroup>();
    group.alpha = 0;
    auto& fader = canvas.CreateChild("ScreenFaderControl").AddComponent<ScreenFader>();
    fader.canvasGroup = &group;
    cover.Owner().SetActive(false);
    return fader;
}

}  // namespace tavrin
