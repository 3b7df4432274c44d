/*
 * Builds the reward box screen: a chest header, a progress bar with a remaining count, a ladder of
 * reward cells, and a watch button that shares its place with a completed overlay. The number of
 * cells comes from the loaded config, and the builder gathers the pieces in one RewardBoxUI
 * component before it hides the screen. The wiring step gives that component its service and the
 * rewards popup, then ties the home and back buttons to the screen's switcher.
 */
#include <string>

#include "app/GameServices.h"
#include "app/screens/HomeFeatureBar.h"
#include "app/screens/Screens.h"
#include "app/ui/AdKit.h"
#include "app/ui/PopupKit.h"
#include "app/ui/ScreenBackdrop.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/RewardBoxConfig.h"
#include "game/economy/RewardBoxItemUI.h"
#include "game/economy/RewardBoxService.h"
#include "game/economy/RewardBoxUI.h"
#include "game/economy/RewardsGetUI.h"
#include "game/services/RewardedAdButton.h"
#include "game/ui/AniButton.h"
#include "game/ui/ScreenSwitcher.h"

namespace tavrin {
namespace {

constexpr int CellsPerRow = 5;
// Cells 176 wide at steps of 196 leave gaps of 20; a full row spans 4 * 196 + 176 = 960 units and
// fits the 1000-unit ladder.
constexpr float CellSpacingUnits = 196;
constexpr Vec2 CellUnits = {176, 232};

// Builds one cell with a coin icon and an empty amount as starting content. The returned component
// holds pointers to the icon, amount, check and highlight, so the cell can be updated without
// searching for its children.
RewardBoxItemUI& BuildCell(GameObject& ladder, int index) {
    const int row = index / CellsPerRow;
    // Index 0 gives x = -392, index 4 gives 392, and index 7 is row 1, column 2, so x = 0. A last
    // row that isn't full therefore starts at the left instead of being centred.
    const float x = CellSpacingUnits * (static_cast<float>(index % CellsPerRow) - (CellsPerRow - 1) / 2.0f);
    GameObject& cell = MakeObject(ladder, "RewardBoxItem_" + std::to_string(index));
    // Row centres lie at -116 and -376, so two rows end 492 units down, inside the ladder's 540. A
    // third row would reach 752 and run past its bottom edge.
    PlaceCentered(cell, {0.5f, 1}, {x, -CellUnits.y / 2 - static_cast<float>(row) * 260}, CellUnits);
    Image& highlight = MakePanel(cell, "Highlight", Look::Gold, 48);
    // Negative insets let the highlight reach 10 units beyond the cell on each side, which leaves
    // a rim visible around the card.
    PlaceStretched(highlight.Owner(), -10, -10, -10, -10);
    Image& card = MakePanel(cell, "Card", Look::Sand, 38);
    PlaceStretched(card.Owner());
    card.SetShadow(Look::Lip(Look::LipCream, 8));
    Image& icon = MakeIcon(card.Owner(), "Icon", "Coin", {110, 110});
    PlaceCentered(icon.Owner(), {0.5f, 1}, {0, -80}, {110, 110});
    Text& amount = FitText(MakeLabel(card.Owner(), "Amount", "", 56, Look::Brown), 34);
    PlaceCentered(amount.Owner(), {0.5f, 0}, {0, 42}, {160, 70});
    Image& check = MakeIcon(cell, "Check", "Check", {84, 84});
    PlaceCentered(check.Owner(), {1, 1}, {-16, -16}, {84, 84});
    // A cell is for display only, so none of its images may catch a tap.
    for (Image* image : {&highlight, &card, &icon, &check}) image->raycastTarget = false;
    auto& item = cell.AddComponent<RewardBoxItemUI>();
    item.icon = &icon;
    item.amountText = &amount;
    item.claimedCheck = &check.Owner();
    item.highlight = &highlight.Owner();
    return item;
}

// Returns the slider and also stores the count label in parts.remaining, which the caller reads
// right afterwards. The fill sits in an area inset by 8 units, so the track stays visible as a
// border around it.
Slider& BuildProgressBar(GameObject& screen, RewardBoxScreenParts& parts) {
    Image& track = MakePanel(screen, "Progress", Look::Pill, 30);
    // Shifted left to make room for the count: the track spans -410 to 290 and the label 320 to
    // 480, which leaves 30 units between them.
    PlaceCentered(track.Owner(), {0.5f, 1}, {-60, -540}, {700, 60});
    GameObject& area = MakeObject(track.Owner(), "FillArea");
    PlaceStretched(area, 8, 8, 8, 8);
    Image& fill = MakePanel(area, "Fill", Look::White, 22);
    AddVerticalGradient(fill, Look::Orange, Look::Gold);
    auto& slider = track.Owner().AddComponent<Slider>();
    slider.fillRect = &fill.Owner();
    // The bar only shows progress; the player can't drag it.
    slider.interactable = false;
    parts.remaining = &FitText(MakeLabel(screen, "RewardBoxRemaining", "", 60, Look::Cream), 36);
    PlaceCentered(parts.remaining->Owner(), {0.5f, 1}, {400, -540}, {160, 80});
    return slider;
}

// The button's own caption is empty because MakeAdWaitContent supplies what it shows. That call
// also yields the spinner and the list of objects to hide during loading, and both go to the UI
// component here.
Button& BuildWatchButton(GameObject& screen, RewardBoxUI& ui) {
    Button& watch = MakeButton(screen, "RewardBoxWatchButton", "", Look::Orange, Look::White, {720, 170});
    watch.Owner().AddComponent<AniButton>();
    PlaceCentered(watch.Owner(), {0.5f, 0}, {0, 560}, {720, 170});
    const AdWaitParts wait = MakeAdWaitContent(watch, "reward_box_watch", {720, 170}, Look::White);
    ui.spinnerTransform = wait.spinner;
    ui.objectsToHideWhenLoading = wait.content;
    return watch;
}

// Uses the same anchor and offset as the watch button and is larger, 860 by 230 against 720 by
// 170, so once shown it covers the button completely. It starts hidden.
GameObject& BuildCompletedOverlay(GameObject& screen) {
    Image& overlay = MakePanel(screen, "RewardBoxCompletedOverlay", Look::Brown, 48, true);
    PlaceCentered(overlay.Owner(), {0.5f, 0}, {0, 560}, {860, 230});
    Image& check = MakeIcon(overlay.Owner(), "Icon", "Check", {120, 120});
    PlaceCentered(check.Owner(), {0, 0.5f}, {100, 0}, {120, 120});
    Text& text = FitText(MakeLocalizedLabel(overlay.Owner(), "Text", "reward_box_completed", 50, Look::Cream), 30);
    text.SetWrap(true);
    PlaceStretched(text.Owner(), 190, 40, 20, 20);
    overlay.Owner().SetActive(false);
    return overlay.Owner();
}

}  // namespace

BuiltScreen BuildRewardBoxScreen(ScreenContext& c) {
    RewardBoxScreenParts& parts = c.screens.rewardBox;
    GameObject& screen = MakeSky(c.parent, c.name).Owner();
    parts.root = &screen;
    parts.back = &MakeBackButton(screen, "RewardBoxBackButton");
    MakeScreenTitle(screen, "reward_box_title", {0, -395}, {820, 120}, 56);
    Image& glow = MakeGlow(screen, "Glow", Look::Gold.WithAlpha(0.5f), {520, 520});
    PlaceCentered(glow.Owner(), {0.5f, 1}, {0, -50}, {480, 480});
    Image& chest = MakeIcon(screen, "Chest", "RewardBox", {300, 300});
    PlaceCentered(chest.Owner(), {0.5f, 1}, {0, -170}, {240, 240});
    Text& hint = FitText(MakeLocalizedLabel(screen, "Hint", "reward_box_hint", 44, Look::Cream), 30);
    PlaceCentered(hint.Owner(), {0.5f, 1}, {0, -650}, {900, 80});
    auto& ui = screen.AddComponent<RewardBoxUI>();
    ui.progressSlider = &BuildProgressBar(screen, parts);
    // BuildProgressBar has just set this pointer, so the two lines can't trade places.
    ui.remainingText = parts.remaining;
    GameObject& ladder = MakeObject(screen, "Ladder");
    PlaceCentered(ladder, {0.5f, 1}, {0, -760 - 270}, {1000, 540});  // its top edge 760 units down
    const RewardBoxConfig config = RewardBoxConfig::Load();
    // rewardItems[i] is the cell for config.ladder[i], so both lists keep the same length and
    // order. An empty ladder gives no cells.
    for (size_t i = 0; i < config.ladder.size(); ++i) ui.rewardItems.push_back(&BuildCell(ladder, static_cast<int>(i)));
    ui.watchAdButton = &BuildWatchButton(screen, ui);
    ui.completedOverlay = &BuildCompletedOverlay(screen);
    parts.bonus = &MakeRewardedAdButton(screen, "RewardBoxHintAdButton", "ad_free_hint", config.bonusReward,
                                        c.services.wallet, {560, 130}, Look::Cream, Look::Indigo);
    PlaceCentered(parts.bonus->Owner(), {0.5f, 0}, {0, 320}, {560, 130});
    parts.ui = &ui;
    screen.SetActive(false);
    return {.root = &screen, .backButton = parts.back};
}

void WireRewardBoxScreen(ScreenContext& c) {
    RewardBoxScreenParts& parts = c.screens.rewardBox;
    parts.ui->rewardBox = c.services.rewardBox;
    // The table lists RewardsPopup after this screen, so its ui pointer doesn't exist yet while
    // this screen is being built. That is why it is handed over here and not in the builder.
    parts.ui->rewardsGetUI = c.screens.rewards.ui;
    const BuiltScreen* built = c.find(c.name);
    ScreenSwitcher* switcher = built ? built->switcher : nullptr;
    // Without a switcher neither button gets a handler, but the service and the rewards popup are
    // already connected by then.
    if (!switcher) return;
    // The home bar may have no such button; the back button is still wired in that case.
    if (Button* open = HomeFeatureButton(c.screens.home, "HomeRewardBoxButton"))
        open->onClick.Subscribe([switcher] { switcher->ShowScreen(); });
    parts.back->onClick.Subscribe([switcher] { switcher->HideScreen(); });
}

}  // namespace tavrin
