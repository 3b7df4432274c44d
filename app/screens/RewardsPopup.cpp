/*
 * Builds the popup that shows granted rewards in up to three slots. Each slot registers its card,
 * icon and amount with RewardsGetUI, and the same cards also go to a component that centres the
 * visible ones and to the panel animation. The wiring step only makes the close button close the
 * popup.
 */
#include <string>

#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/RewardsGetUI.h"
#include "game/ui/AniPanel.h"
#include "game/ui/Popup.h"

namespace tavrin {
namespace {

// Daily rewards hand out three rewards at most (the seventh day's bonus); a rank claim takes three tiers.
constexpr int SlotCount = 3;
// Slots are 220 wide, so this step leaves 30 units between neighbours.
constexpr float SlotSpacingUnits = 250;

// Keeps the slots that show a reward in one centred row, however many there are.
class CentreShownSlots final : public Component {
public:
    // Not owned; the order of this list is the order on screen from left to right.
    std::vector<GameObject*> slots;

protected:
    // Works from the active flags on each update, so whoever shows or hides a slot doesn't have to
    // report it. Only x is written; the height set by BuildSlot stays as it is.
    void LateUpdate() override {
        int shown = 0;
        for (const GameObject* slot : slots) shown += slot->ActiveSelf() ? 1 : 0;
        // One shown slot sits at 0, two at -125 and 125, three at -250, 0 and 250. With none shown
        // the start is 125, but the loop below then places nothing.
        float x = -SlotSpacingUnits * static_cast<float>(shown - 1) / 2;
        for (GameObject* slot : slots) {
            if (!slot->ActiveSelf()) continue;
            slot->rect.anchoredPosition.x = x;
            x += SlotSpacingUnits;
        }
    }
};

// Adds to all three lists in the same call, so one index means the same slot in rewardItems,
// rewardIcons and rewardAmounts.
GameObject& BuildSlot(GameObject& panel, RewardsGetUI& ui, int index) {
    // Treats index 1 as the middle, which fits three slots; the centring component later replaces
    // this x for the slots that are shown.
    const float x = SlotSpacingUnits * static_cast<float>(index - 1);
    Image& card = MakePanel(panel, "RewardSlot_" + std::to_string(index), Look::Sand, 40);
    PlaceCentered(card.Owner(), {0.5f, 1}, {x, -400}, {220, 250});
    card.SetShadow(Look::Lip(Look::LipCream, 8));
    card.raycastTarget = false;
    Image& icon = MakeIcon(card.Owner(), "Icon", "Coin", {130, 130});
    PlaceCentered(icon.Owner(), {0.5f, 1}, {0, -95}, {130, 130});
    Text& amount = FitText(MakeLabel(card.Owner(), "Amount", "", 64, Look::Brown), 40);
    PlaceCentered(amount.Owner(), {0.5f, 0}, {0, 50}, {200, 80});
    ui.rewardItems.push_back(&card.Owner());
    ui.rewardIcons.push_back(&icon);
    ui.rewardAmounts.push_back(&amount);
    return card.Owner();
}

}  // namespace

BuiltScreen BuildRewardsPopup(ScreenContext& c) {
    RewardsPopupParts& parts = c.screens.rewards;
    static_cast<PopupParts&>(parts) = MakePopup(c.parent, c.name, "rewards_title", {860, 760});
    GameObject& panel = *parts.panel;
    Image& glow = MakeGlow(*parts.back, "Glow", Look::Gold.WithAlpha(0.45f), {820, 520});
    PlaceCentered(glow.Owner(), {0.5f, 1}, {0, -400}, {820, 520});
    auto& ui = parts.root->AddComponent<RewardsGetUI>();
    ui.popup = parts.popup;
    parts.ui = &ui;
    std::vector<GameObject*> slots;
    for (int i = 0; i < SlotCount; ++i) slots.push_back(&BuildSlot(panel, ui, i));
    parts.close = &MakeLocalizedButton(panel, "RewardsPopupCloseButton", "tooltip_ok", Look::Orange, Look::White,
                                       {420, 140}, 66);
    PlaceCentered(parts.close->Owner(), {0.5f, 0}, {0, 110}, {420, 140});
    parts.root->AddComponent<CentreShownSlots>().slots = slots;
    parts.root->AddComponent<AniPanel>().rects = slots;
    return {parts.root, parts.close};
}

void WireRewardsPopup(ScreenContext& c) {
    c.screens.rewards.close->onClick.Subscribe([popup = c.screens.rewards.popup] { popup->Close(); });
}

}  // namespace tavrin
