/*
 * Builds the level list screen and connects it to the level manager. The build step makes only the
 * frame: title, back button, an empty masked area and a hidden tooltip. The wiring step adds the
 * scrolling list with its tile factory, because the tiles need the level manager. A tap on a tile
 * goes through StartFromList, which may let the tutorial run before the level starts.
 */
#include <string>

#include "app/GameServices.h"
#include "app/screens/LevelListItem.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/ScreenBackdrop.h"
#include "app/ui/UiKit.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/feedback/Tutorial.h"
#include "game/play/LevelManager.h"

namespace tavrin {
namespace {

// Views keep the state they were bound with; a level won since the last visit must show on the rows at once.
class RefreshListOnEnable final : public Component {
public:
    // Holds the object rather than its list component, since RecyclingListView is added only
    // during wiring. The lookup on each enable gives null until then, and the refresh is skipped.
    GameObject* list = nullptr;

protected:
    void OnEnable() override {
        if (auto* view = list ? list->GetComponent<RecyclingListView>() : nullptr) view->Refresh();
    }
};

void BuildTooltip(GameObject& screen, LevelSelectParts& parts) {
    GameObject& holder = MakeObject(screen, "TooltipHolder");
    // Rises near the bottom edge, so the rows at the top of the list stay in view.
    PlaceCentered(holder, {0.5f, 0}, {0, 230}, {10, 10});
    Image& tip = MakePanel(holder, "LockedLevelTooltip", Look::Brown, 40, true);
    PlaceCentered(tip.Owner(), {0.5f, 0.5f}, {0, 0}, {920, 170});
    // Together with blocksRaycasts below, this lets taps pass through the tooltip to the rows it
    // covers.
    tip.raycastTarget = false;
    parts.tooltip = &tip.Owner();
    parts.tooltipGroup = &tip.Owner().AddComponent<CanvasGroup>();
    parts.tooltipGroup->blocksRaycasts = false;
    PlaceCentered(MakeIcon(tip.Owner(), "Icon", "Lock", {96, 96}).Owner(), {0, 0.5f}, {80, 0}, {96, 96});
    parts.tooltipText = &FitText(MakeLabel(tip.Owner(), "Text", "", 50, Look::Cream), 34);
    parts.tooltipText->SetWrap(true);
    PlaceStretched(parts.tooltipText->Owner(), 150, 40, 16, 16);
    tip.Owner().SetActive(false);
}

// A locked level only shows its tooltip; the first level played shows the tutorial over it.
std::function<void(int)> StartFromList(LevelManager& levels, Tutorial* tutorial) {
    return [&levels, tutorial](int levelIndex) {
        // The index is captured by value because the tutorial may call start after this tap has
        // returned. The manager is held by reference and has to outlive the callback.
        auto start = [&levels, levelIndex] { levels.OnClickStartLevel(levelIndex); };
        const bool locked = levels.GetLevelState(levelIndex) == LevelState::Locked;
        // When DisplayTutorialIfNeeded returns true, the tutorial has taken over the callback, so
        // start is not called here as well. A locked level skips the tutorial and goes straight to
        // the manager.
        if (locked || !tutorial || !tutorial->DisplayTutorialIfNeeded(start)) start();
    };
}

}  // namespace

BuiltScreen BuildLevelSelectScreen(ScreenContext& c) {
    LevelSelectParts& parts = c.screens.levelSelect;
    GameObject& screen = MakeObject(c.parent, c.name);
    PlaceStretched(screen);
    parts.root = &screen;
    parts.back = &MakeBackButton(screen, "LevelSelectBackButton");
    MakeScreenTitle(screen, "levels_title", {0, -100}, {560, 130}, 60);

    // Fully transparent: it carries the mask and later the scroll components without drawing a
    // backdrop.
    Image& view = MakePanel(screen, "LevelList", Color(1, 1, 1, 0), 0);
    // The top inset of 200 clears the title, which spans 35 to 165 units below the screen's top
    // edge.
    PlaceStretched(view.Owner(), 40, 40, 0, 200);
    view.Owner().AddComponent<RectMask>();
    parts.list = &view.Owner();
    screen.AddComponent<RefreshListOnEnable>().list = parts.list;
    BuildTooltip(screen, parts);
    screen.SetActive(false);
    return {&screen, parts.back};
}

void WireLevelSelectScreen(ScreenContext& c) {
    LevelSelectParts& screen = c.screens.levelSelect;
    LevelManager* levels = c.services.levels;
    levels->panelLevelSelect = screen.root;
    GameObject& content = MakeObject(*screen.list, "Content");
    auto& scroll = screen.list->AddComponent<ScrollRect>();
    scroll.content = &content;
    auto& list = screen.list->AddComponent<RecyclingListView>();
    // This is the 150-unit tile plus a 25-unit gap; change it together with the height in
    // BuildLevelListItem.
    list.SetRowHeightUnits(175);
    list.SetPaddingUnits(20, 40);
    list.itemFactory = [levels, start = StartFromList(*levels, c.services.tutorial)](GameObject& parent) -> GameObject& {
        return BuildLevelListItem(parent, *levels, start);
    };
    // Bound views carry their level number, so scripts can tap "LevelItem_3".
    list.onBind = [](GameObject& view, int row) { view.SetName("LevelItem_" + std::to_string(row + 1)); };
    // The list is handed over only after its row height, padding, factory and bind callback are
    // set, so the manager receives it ready to create rows.
    levels->SetRecyclingListView(&list);
    levels->SetLockedTooltip(screen.tooltip, screen.tooltipGroup, screen.tooltipText);
    screen.back->onClick.Subscribe([levels] { levels->OnClickBackToHome(); });
}

}  // namespace tavrin
