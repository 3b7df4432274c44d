#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "game/ui/AniButton.h"

namespace tavrin {
namespace {

void BuildTooltip(GameObject& screen, LevelSelectParts& parts) {
    GameObject& holder = MakeObject(screen, "TooltipHolder");
    PlaceCentered(holder, {0.5f, 0.86f}, {0, 0}, {10, 10});
    Image& tip = MakePanel(holder, "LockedLevelTooltip", Look::Brown, 36, true);
    PlaceCentered(tip.Owner(), {0.5f, 0.5f}, {0, -100}, {900, 130});
    tip.raycastTarget = false;
    parts.tooltip = &tip.Owner();
    parts.tooltipGroup = &tip.Owner().AddComponent<CanvasGroup>();
    parts.tooltipGroup->blocksRaycasts = false;
    parts.tooltipText = &MakeLabel(tip.Owner(), "Text", "", 50, Look::Cream);
    tip.Owner().SetActive(false);
}

}  // namespace

LevelSelectParts BuildLevelSelectScreen(GameObject& canvas) {
    LevelSelectParts parts;
    GameObject& screen = MakeObject(canvas, "LevelSelect");
    PlaceStretched(screen);
    parts.root = &screen;
    Button& back = MakeButton(screen, "LevelSelectBackButton", "", Look::Cream, Look::Indigo, {130, 130});
    PlaceCentered(back.Owner(), {0, 1}, {100, -110}, {130, 130});
    back.Owner().AddComponent<AniButton>();
    MakeIcon(back.Owner(), "Icon", "Back", {86, 86});
    parts.back = &back;
    Text& title = MakeLocalizedLabel(screen, "Title", "levels_title", 90, Look::Gold);
    PlaceCentered(title.Owner(), {0.5f, 1}, {0, -110}, {640, 130});

    Image& view = MakePanel(screen, "LevelList", Color(1, 1, 1, 0), 0);
    PlaceStretched(view.Owner(), 60, 60, 60, 230);
    view.Owner().AddComponent<RectMask>();
    parts.list = &view.Owner();
    BuildTooltip(screen, parts);
    screen.SetActive(false);
    return parts;
}

}  // namespace tavrin
