/*
 * Builds the daily rewards screen, a grid of day cells above a claim button, and connects it to
 * the game. Each cell's icon, text, highlight and covers are gathered in a DailyRewardDayUI, and
 * one DailyRewardsUI holds the cells, the button and the pill that takes the button's place.
 * Wiring supplies the reward service and c.screens.rewards.ui, then links the back button and the
 * home bar's button to the screen switcher. The home and rewards screens must therefore be built
 * before this one is wired.
 */
#include <string>

#include "app/GameServices.h"
#include "app/screens/HomeFeatureBar.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/ScreenBackdrop.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyRewardDayUI.h"
#include "game/economy/DailyRewardRules.h"
#include "game/economy/DailyRewardsUI.h"
#include "game/localization/LocalizedText.h"
#include "game/ui/AniScaleYoyo.h"
#include "game/ui/ScreenSwitcher.h"

namespace tavrin {
namespace {

constexpr int DayCount = 7;
constexpr int Columns = 3;
constexpr Vec2 CellSize{300, 330};
// As wide as a full row: two steps of 330 between the outer centres plus one cell of 300 make 960.
constexpr Vec2 SeventhDaySize{960, 300};
constexpr float CellSpacingUnits = 330;
constexpr float FirstRowY = -650;
constexpr float ClaimY = 250;

// Gives the cell's centre relative to the top middle of the screen, for a zero-based day. Days
// fill rows of three from the left: day 0 lands at {-330, -650} and day 5, in column 2 of row 1,
// at {330, -1010}.
Vec2 CellPosition(int day) {
    // The wide card takes the third row alone. It is 30 units lower in height than a normal cell,
    // so its centre moves up by half of that: -650 - 720 + 15 = -1355, which lines its top edge up
    // with where a normal cell's would be, at -1205.
    if (day == DailyRewardRules::BonusIndex) return {0, FirstRowY - 2 * 360 + (CellSize.y - SeventhDaySize.y) / 2};
    const float column = static_cast<float>(day % Columns - 1);
    return {CellSpacingUnits * column, FirstRowY - 360 * static_cast<float>(day / Columns)};
}

GameObject& MakeCover(GameObject& cell, std::string name, Color color) {
    Image& cover = MakePanel(cell, std::move(name), color, 40);
    PlaceStretched(cover.Owner());
    cover.raycastTarget = false;
    return cover.Owner();
}

// A gold ring round today's cell that breathes, drawn under the card.
GameObject& BuildHighlight(GameObject& cell) {
    Image& ring = MakePanel(cell, "Highlight", Look::Gold, 52);
    // Negative insets push the ring 14 units past the cell on every side, so that a rim stays
    // visible round the card that covers the cell.
    PlaceStretched(ring.Owner(), -14, -14, -14, -14);
    ring.SetShadow(Look::Lip(Look::Darker(Look::Gold), 6));
    ring.raycastTarget = false;
    auto& pulse = ring.Owner().AddComponent<AniScaleYoyo>();
    pulse.targetScale = {1.03f, 1.03f, 1};
    pulse.duration = 0.7f;
    return ring.Owner();
}

void BuildDayLabel(GameObject& cell, int day) {
    Text& label = FitText(MakeLabel(cell, "DayText", "", 44, Look::Indigo, TextAlignment::MiddleCenter,
                                    Look::TitleFont()), 28);
    PlaceStretched(label.Owner(), 16, 16, 0, 0);
    // Moving the lower anchor up to the top edge pins the label there while its width still
    // follows the cell. The sizeDelta then means 16 units free on each side (-32 in total) and a
    // fixed height of 70.
    label.Owner().rect.anchorMin = {0, 1};
    label.Owner().rect.anchoredPosition = {0, -44};
    label.Owner().rect.sizeDelta = {-32, 70};
    auto& localized = label.Owner().AddComponent<LocalizedTextWithArgs>();
    localized.key = "daily_reward_day";
    // The index starts at 0 but the shown number at 1, so day 0 passes "1" to the translated text.
    localized.arguments = {std::to_string(day + 1)};
}

// The seventh day lists the fixed bonus beside its own reward.
void BuildBonus(GameObject& card) {
    const Reward bonus[] = {DailyRewardRules::BonusLetters, DailyRewardRules::BonusWords};
    const char* icons[] = {"HintLetter", "HintWord"};
    // The items are centred at 120 and 330 and are 200 wide, so they span 20 to 220 and 230 to
    // 430, right of the plus sign. The bound must match the length of both arrays.
    for (int i = 0; i < 2; ++i) {
        GameObject& item = MakeObject(card, "Bonus_" + std::to_string(i));
        PlaceCentered(item, {0.5f, 0.5f}, {120.0f + 210.0f * static_cast<float>(i), -20}, {200, 120});
        PlaceCentered(MakeIcon(item, "Icon", icons[i], {100, 100}).Owner(), {0, 0.5f}, {50, 0}, {100, 100});
        Text& amount = MakeLabel(item, "Amount", "+" + std::to_string(bonus[i].amount), 56, Look::Brown,
                                 TextAlignment::MiddleLeft);
        PlaceStretched(amount.Owner(), 104, 0, 0, 0);
    }
    Text& plus = MakeLabel(card, "Plus", "+", 80, Look::Orange);
    PlaceCentered(plus.Owner(), {0.5f, 0.5f}, {-60, -20}, {80, 100});
}

// A normal cell has the icon in the middle and the amount near the bottom edge. The wide card puts
// them side by side left of the bonus: the icon is centred at -320 and the text at -180, so they
// meet at -255 and the text ends at -105, just before the plus sign begins at -100.
void BuildReward(GameObject& card, DailyRewardDayUI& ui, bool seventh) {
    const float x = seventh ? -250 : 0;
    ui.rewardIcon = &MakeIcon(card, "RewardIcon", "Coin", {130, 130});
    PlaceCentered(ui.rewardIcon->Owner(), {0.5f, 0.5f}, {seventh ? x - 70 : x, seventh ? -20.0f : 0.0f}, {130, 130});
    ui.rewardText = &FitText(MakeLabel(card, "RewardText", "", 60, Look::Brown), 36);
    PlaceCentered(ui.rewardText->Owner(), {0.5f, seventh ? 0.5f : 0}, {seventh ? x + 70 : x, seventh ? -20.0f : 56.0f},
                  {seventh ? 150.0f : 260.0f, 80});
}

GameObject& BuildClaimedCover(GameObject& cell) {
    GameObject& cover = MakeCover(cell, "Claimed", Look::Indigo.WithAlpha(0.7f));
    PlaceCentered(MakeIcon(cover, "Check", "Check", {160, 160}).Owner(), {0.5f, 0.5f}, {0, -10}, {160, 160});
    return cover;
}

DailyRewardDayUI& BuildDay(GameObject& grid, int day) {
    const bool seventh = day == DailyRewardRules::BonusIndex;
    GameObject& cell = MakeObject(grid, "DailyRewardDay_" + std::to_string(day));
    PlaceCentered(cell, {0.5f, 1}, CellPosition(day), seventh ? SeventhDaySize : CellSize);
    auto& ui = cell.AddComponent<DailyRewardDayUI>();
    // Creation order is drawing order here: the highlight goes under the card, then come the card,
    // the locked tint and, on top, the claimed cover. Reordering these steps would hide one behind
    // another.
    ui.highlight = &BuildHighlight(cell);
    Image& card = MakePanel(cell, "Card", seventh ? Look::Cream : Look::Sand, 40, true);
    PlaceStretched(card.Owner());
    card.raycastTarget = false;
    BuildDayLabel(card.Owner(), day);
    BuildReward(card.Owner(), ui, seventh);
    if (seventh) BuildBonus(card.Owner());
    ui.lockedGo = &MakeCover(cell, "Locked", Look::Indigo.WithAlpha(0.22f));
    ui.checkGo = &BuildClaimedCover(cell);
    return ui;
}

GameObject& BuildClaimedOverlay(GameObject& screen) {
    Image& pill = MakePanel(screen, "DailyRewardClaimedText", Look::Pill, 60);
    // Shares ClaimY with the claim button and would cover it, so the pill starts out inactive.
    PlaceCentered(pill.Owner(), {0.5f, 0}, {0, ClaimY}, {900, 140});
    pill.raycastTarget = false;
    Text& text = FitText(MakeLocalizedLabel(pill.Owner(), "Label", "daily_rewards_come_back", 50, Look::Cream), 30);
    PlaceStretched(text.Owner(), 40, 40, 10, 10);
    pill.Owner().SetActive(false);
    return pill.Owner();
}

// Opaque, so the home screen under it takes no taps. The title sits under the top bar, clear of the back
// button and the coins, so long translations keep their size.
void BuildHeader(GameObject& screen) {
    // The sky comes first because later children are drawn over it.
    MakeSky(screen, "Backdrop");
    MakeScreenTitle(screen, "daily_rewards_title", {0, -230}, {960, 130}, 56);
    Text& hint = FitText(MakeLocalizedLabel(screen, "Hint", "daily_rewards_hint", 44, Look::Cream), 28);
    PlaceCentered(hint.Owner(), {0.5f, 1}, {0, -370}, {960, 110});
    hint.SetWrap(true);
}

}  // namespace

BuiltScreen BuildDailyRewardsScreen(ScreenContext& c) {
    DailyRewardsScreenParts& parts = c.screens.dailyRewards;
    GameObject& screen = MakeObject(c.parent, c.name);
    PlaceStretched(screen);
    parts.root = &screen;
    BuildHeader(screen);
    parts.back = &MakeBackButton(screen, "DailyRewardsBackButton");
    auto& ui = screen.AddComponent<DailyRewardsUI>();
    parts.ui = &ui;
    // Pushed in day order, so an entry's position in dayUIs is its zero-based day.
    for (int day = 0; day < DayCount; ++day) ui.dayUIs.push_back(&BuildDay(screen, day));
    ui.claimButton = &MakeLocalizedButton(screen, "DailyRewardClaimButton", "claim", Look::Orange, Look::White,
                                          {520, 160}, 72);
    PlaceCentered(ui.claimButton->Owner(), {0.5f, 0}, {0, ClaimY}, {520, 160});
    ui.claimedOverlay = &BuildClaimedOverlay(screen);
    screen.SetActive(false);
    return {&screen, parts.back};
}

void WireDailyRewardsScreen(ScreenContext& c) {
    DailyRewardsScreenParts& parts = c.screens.dailyRewards;
    parts.ui->dailyRewards = c.services.dailyRewards;
    parts.ui->rewardsGetUI = c.screens.rewards.ui;
    // The entry for this screen must already be registered with its switcher set. The lambdas copy
    // the switcher pointer, not the entry.
    ScreenSwitcher* switcher = c.find(c.name)->switcher;
    parts.back->onClick.Subscribe([switcher] { switcher->HideScreen(); });
    // The lookup goes by button name; if the bar has no such button, nothing is connected and the
    // rest of the wiring still holds.
    if (Button* open = HomeFeatureButton(c.screens.home, "HomeDailyRewardsButton"))
        open->onClick.Subscribe([switcher] { switcher->ShowScreen(); });
}

}  // namespace tavrin
