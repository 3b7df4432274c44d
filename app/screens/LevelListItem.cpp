#include "app/screens/LevelListItem.h"

#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/RecyclingListViewItem.h"
#include "game/ui/AniButton.h"

namespace tavrin {

GameObject& BuildLevelListItem(GameObject& parent, LevelManager& levelManager) {
    Image& bg = MakePanel(parent, "LevelItem", RecyclingListViewItem::unlockedColor, 44, true);
    GameObject& item = bg.Owner();
    item.rect.anchorMin = {0.5f, 1};
    item.rect.anchorMax = {0.5f, 1};
    item.rect.sizeDelta = {880, 150};
    auto& button = item.AddComponent<Button>();
    button.targetGraphic = &bg;
    item.AddComponent<AniButton>();
    Text& label = MakeLabel(item, "LevelText", "", 70, Look::White);
    Image& lock = MakeIcon(item, "Lock", "Lock", {96, 96});
    Image& check = MakeIcon(item, "Check", "Check", {90, 90});
    PlaceCentered(check.Owner(), {1, 0.5f}, {-80, 0}, {90, 90});
    auto& view = item.AddComponent<RecyclingListViewItem>();
    view.button = &button;
    view.levelText = &label;
    view.bgImage = &bg;
    view.lockRenderer = &lock;
    view.checkRenderer = &check;
    view.Init(&levelManager);
    return item;
}

}  // namespace tavrin
