/*
 * Builds a dark full-screen cover that starts transparent and inactive, plus the fader that
 * controls its canvas group; the wiring step hands that fader to the level manager.
 */
#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "app/ui/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/play/LevelManager.h"
#include "game/ui/ScreenFader.h"

namespace tavrin {

BuiltScreen BuildScreenFader(ScreenContext& c) {
    Image& cover = MakePanel(c.parent, c.name, Color::FromHex(0x140B2E), 0);
    PlaceStretched(cover.Owner());
    auto& group = cover.Owner().AddComponent<CanvasGroup>();
    group.alpha = 0;
    // The fader sits on its own object beside the cover, so switching the cover off below leaves
    // the fader's object active.
    auto& fader = c.parent.CreateChild(c.name + "Control").AddComponent<ScreenFader>();
    fader.canvasGroup = &group;
    cover.Owner().SetActive(false);
    c.screens.fader = &fader;
    return {&cover.Owner()};
}

void WireScreenFader(ScreenContext& c) { c.services.levels->screenFader = c.screens.fader; }

}  // namespace tavrin
