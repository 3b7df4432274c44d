/*
 * Builds one reusable tile of the level list: background, number label, lock and check icons, and
 * a pulsing marker for the current level. RecyclingListViewItem receives pointers to the parts it
 * drives, while CurrentLevelMarker asks the level manager each frame whether the row now shown is
 * the current one. Both keep a pointer to the manager, which therefore has to outlive the tile.
 */
#include "app/screens/LevelListItem.h"

#include "app/ui/UiKit.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/LevelManager.h"
#include "game/play/RecyclingListViewItem.h"
#include "game/ui/AniButton.h"
#include "game/ui/AniScaleYoyo.h"

namespace tavrin {
namespace {

// The list rebinds views as it scrolls, so the marker follows whichever row the view shows.
class CurrentLevelMarker final : public Component {
public:
    const RecyclingListViewItem* view = nullptr;
    const LevelManager* levels = nullptr;
    GameObject* marker = nullptr;

protected:
    void LateUpdate() override {
        if (!view || !levels || !marker) return;
        // Polling picks up both a rebind to another row and a change of the level's state. The row
        // number is used directly as the level index.
        const bool current = levels->GetLevelState(view->CurrentRow()) == LevelState::Current;
        // SetActive is called only on a change, so the marker is not switched again every frame.
        if (marker->ActiveSelf() != current) marker->SetActive(current);
    }
};

GameObject& BuildMarker(GameObject& item) {
    Image& disc = MakePanel(item, "CurrentMarker", Look::Gold, 52);
    PlaceCentered(disc.Owner(), {1, 0.5f}, {-84, 0}, {104, 104});
    disc.SetShadow(Look::Lip(Look::Darker(Look::Gold), 7));
    disc.raycastTarget = false;
    MakeIcon(disc.Owner(), "Icon", "Play", {76, 76}).Owner().rect.anchoredPosition = {4, 0};
    auto& pulse = disc.Owner().AddComponent<AniScaleYoyo>();
    // At its largest the disc grows from 104 to about 114 units; centred 84 units from the right
    // edge, it still stays about 27 inside the tile.
    pulse.targetScale = {1.1f, 1.1f, 1};
    pulse.duration = 0.6f;
    disc.Owner().SetActive(false);
    return disc.Owner();
}

}  // namespace

GameObject& BuildLevelListItem(GameObject& parent, LevelManager& levelManager,
                               const std::function<void(int)>& startLevel) {
    Image& bg = MakePanel(parent, "LevelItem", RecyclingListViewItem::unlockedColor, 44, true);
    GameObject& item = bg.Owner();
    item.rect.anchorMin = {0.5f, 1};
    item.rect.anchorMax = {0.5f, 1};
    // The list steps its rows by 175 units, so a height of 150 leaves 25 between tiles.
    item.rect.sizeDelta = {880, 150};
    auto& button = item.AddComponent<Button>();
    button.targetGraphic = &bg;
    item.AddComponent<AniButton>();
    // A light band over the top half reads as a glossy tile whatever colour the state gives it.
    Image& sheen = MakePanel(item, "Sheen", Look::White.WithAlpha(0.12f), 36);
    // The insets are left, right, bottom and top: 150 - 75 - 8 leaves a band 67 units high.
    PlaceStretched(sheen.Owner(), 10, 10, 75, 8);
    sheen.raycastTarget = false;
    Text& label = FitText(MakeLabel(item, "LevelText", "", 76, Look::White), 48);
    PlaceStretched(label.Owner(), 170, 170, 0, 0);
    Image& lock = MakeIcon(item, "Lock", "Lock", {100, 100});
    Image& check = MakeIcon(item, "Check", "Check", {96, 96});
    PlaceCentered(check.Owner(), {1, 0.5f}, {-84, 0}, {96, 96});
    auto& view = item.AddComponent<RecyclingListViewItem>();
    view.button = &button;
    view.levelText = &label;
    view.bgImage = &bg;
    view.lockRenderer = &lock;
    view.checkRenderer = &check;
    view.Init(&levelManager);
    view.startLevel = startLevel;
    // The component sits on the tile because the marker itself starts inactive and could not run
    // the LateUpdate that switches it on.
    auto& marker = item.AddComponent<CurrentLevelMarker>();
    marker.view = &view;
    marker.levels = &levelManager;
    marker.marker = &BuildMarker(item);
    return item;
}

}  // namespace tavrin
