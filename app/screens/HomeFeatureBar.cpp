/*
 * Builds the row of feature buttons at the bottom of the home screen from one table, with a single
 * tooltip that they share. Each button gets a caption, a lock icon and a LockableButton that knows
 * its feature id and where the tooltip should point. The buttons do nothing of their own when
 * clicked: other screens fetch theirs by name through HomeFeatureButton and subscribe to it while
 * being wired, so the bar must be built by then.
 */
#include "app/screens/HomeFeatureBar.h"

#include <string>

#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/play/LockableButton.h"
#include "game/play/TooltipPopup.h"
#include "game/ui/AniButton.h"

namespace tavrin {
namespace {

// The order here is the order on screen from left to right, and the spacing adapts to the number
// of entries. The button names are lookup keys, so renaming one means changing the screens that
// ask for it.
constexpr HomeFeature Features[] = {
    {"HomeShopButton", "shop", "Shop", "home_shop"},
    {"HomeQuestsButton", "daily_quests", "Quests", "home_quests"},
    {"HomeDailyRewardsButton", "daily_rewards", "Gift", "home_daily_rewards"},
    {"HomeRanksButton", "ranks", "Trophy", "home_ranks"},
    {"HomeProfileButton", "profile", "Profile", "home_profile"},
    {"HomeRewardBoxButton", "reward_box", "RewardBox", "home_reward_box"},
};

constexpr float BarY = 150;
constexpr float ButtonUnits = 136;
constexpr float SpacingUnits = 172;

// Centres the row on x = 540. With six entries the first button is at 540 - 172 * 5 / 2 = 110 and
// the last at 110 + 172 * 5 = 970.
float ButtonX(size_t index) {
    const float first = 540 - SpacingUnits * (std::size(Features) - 1) / 2.0f;
    return first + SpacingUnits * static_cast<float>(index);
}

TooltipPopup& BuildTooltip(GameObject& home) {
    Image& tip = MakePanel(home, "FeatureTooltip", Look::Brown, 36, true);
    PlaceCentered(tip.Owner(), {0, 0}, {540, 330}, {560, 120});
    tip.raycastTarget = false;
    auto& group = tip.Owner().AddComponent<CanvasGroup>();
    // The tooltip lies over the screen, so it must not catch taps meant for what is below it.
    group.blocksRaycasts = false;
    Text& text = FitText(MakeLabel(tip.Owner(), "Text", "", 46, Look::Cream), 32);
    PlaceStretched(text.Owner(), 24, 24, 10, 10);
    auto& tooltip = tip.Owner().AddComponent<TooltipPopup>();
    tooltip.text = &text;
    tooltip.canvasGroup = &group;
    tip.Owner().SetActive(false);
    return tooltip;
}

Button& BuildFeatureButton(GameObject& home, const HomeFeature& feature, size_t index, TooltipPopup& tooltip) {
    Button& button = MakeButton(home, std::string(feature.buttonName), "", Look::Cream, Look::Indigo,
                                {ButtonUnits, ButtonUnits});
    PlaceCentered(button.Owner(), {0, 0}, {ButtonX(index), BarY + 30}, {ButtonUnits, ButtonUnits});
    button.Owner().AddComponent<AniButton>();
    MakeIcon(button.Owner(), "Icon", feature.icon, {92, 92});
    Text& caption = FitText(MakeLocalizedLabel(button.Owner(), "Caption", feature.labelKey, 34, Look::Cream), 22);
    PlaceCentered(caption.Owner(), {0.5f, 0}, {0, -36}, {SpacingUnits - 6, 48});
    Image& lock = MakeIcon(button.Owner(), "Lock", "Lock", {56, 56});
    PlaceCentered(lock.Owner(), {1, 1}, {-12, -12}, {56, 56});
    auto& lockable = button.Owner().AddComponent<LockableButton>();
    lockable.featureId = std::string(feature.featureId);
    lockable.button = &button;
    lockable.lockOverlay = &lock.Owner();
    lockable.lockedTooltip = &tooltip;
    // Keeps the 560-wide tooltip on the screen near the edges. The buttons at 110 and 282 use 320,
    // so it spans 40 to 600; those at 798 and 970 use 760, for 480 to 1040; the two in the middle
    // keep their own x.
    lockable.targetPosition = {ButtonX(index) < 300 ? 320 : (ButtonX(index) > 780 ? 760 : ButtonX(index)), 330};
    return button;
}

}  // namespace

std::span<const HomeFeature> HomeFeatures() { return Features; }

void BuildHomeFeatureBar(GameObject& home, HomeScreenParts& parts) {
    // Built before the buttons because each of them stores a pointer to it.
    TooltipPopup& tooltip = BuildTooltip(home);
    for (size_t i = 0; i < std::size(Features); ++i)
        parts.featureButtons.push_back(&BuildFeatureButton(home, Features[i], i, tooltip));
    // Drawn last, over the buttons it points at.
    tooltip.Owner().SetAsLastSibling();
}

Button* HomeFeatureButton(const HomeScreenParts& parts, std::string_view buttonName) {
    for (Button* button : parts.featureButtons)
        if (button && button->Owner().Name() == buttonName) return button;
    return nullptr;
}

}  // namespace tavrin
