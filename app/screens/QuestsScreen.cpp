/*
 * Builds the daily quests screen, with a countdown pill above a column of quest rows, and connects
 * it to the quest service. A row's widgets are stored in its DailyQuestItemUI, and the rows are
 * listed in DailyQuestsUI, which also gets the countdown text. The row count is read from the
 * service while building, so the service has to be set by then, although the UI receives it only
 * when wired.
 */
#include <algorithm>
#include <string>

#include "app/GameServices.h"
#include "app/screens/HomeFeatureBar.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/ScreenBackdrop.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyQuestItemUI.h"
#include "game/economy/DailyQuestsService.h"
#include "game/economy/DailyQuestsUI.h"
#include "game/ui/AniButton.h"
#include "game/ui/ScreenSwitcher.h"

namespace tavrin {
namespace {

// Room for this many rows below the countdown; a longer day would need a scrolling list.
constexpr int MaxRows = 4;
// Row centres are 370 apart and rows are 330 high, which leaves 40 between cards. The fourth row
// sits at -700 - 3 * 370 = -1810.
constexpr float RowHeightUnits = 330;
constexpr float RowSpacingUnits = 370;
constexpr float FirstRowY = -700;
// These insets keep the text column between its neighbours: the quest icon ends at 110 + 70 = 180
// from the left, and the reward block begins 165 + 130 = 295 from the right.
constexpr float TextLeftUnits = 210;
constexpr float TextRightUnits = 330;

Slider& BuildProgressBar(GameObject& row) {
    Image& track = MakePanel(row, "ProgressBar", Look::Indigo.WithAlpha(0.14f), 26);
    // Anchored to both bottom corners, so the width follows the row while the height stays 52. The
    // unequal insets shift the middle: in a 960-wide row the offset is (210 - 330) / 2 = -60 and
    // the width 960 - 540 = 420, which spans 210 to 630.
    track.Owner().rect.anchorMin = {0, 0};
    track.Owner().rect.anchorMax = {1, 0};
    track.Owner().rect.pivot = {0.5f, 0.5f};
    track.Owner().rect.anchoredPosition = {(TextLeftUnits - TextRightUnits) / 2, 62};
    track.Owner().rect.sizeDelta = {-(TextLeftUnits + TextRightUnits), 52};
    track.raycastTarget = false;
    Image& fill = MakePanel(track.Owner(), "Fill", Look::White, 26);
    PlaceStretched(fill.Owner());
    AddVerticalGradient(fill, Look::Orange, Look::Gold);
    fill.raycastTarget = false;
    auto& slider = track.Owner().AddComponent<Slider>();
    slider.fillRect = &fill.Owner();
    slider.interactable = false;
    return slider;
}

void BuildTexts(GameObject& row, DailyQuestItemUI& item) {
    item.textTitle = &FitText(MakeLabel(row, "TitleText", "", 58, Look::Indigo, TextAlignment::MiddleLeft,
                                        Look::TitleFont()), 38);
    // Of the 330-unit row, the insets leave 330 - 230 - 24 = 76 units for the title and 330 - 104
    // - 104 = 122 for the description under it.
    PlaceStretched(item.textTitle->Owner(), TextLeftUnits, TextRightUnits, 230, 24);
    // Two lines, so the longer descriptions keep a readable size.
    item.descriptionText = &FitText(MakeLabel(row, "DescriptionText", "", 40, Look::Brown,
                                              TextAlignment::MiddleLeft), 30);
    item.descriptionText->SetWrap(true);
    PlaceStretched(item.descriptionText->Owner(), TextLeftUnits, TextRightUnits, 104, 104);
    item.progressBar = &BuildProgressBar(row);
    item.progressText = &FitText(MakeLabel(item.progressBar->Owner(), "ProgressText", "", 36, Look::Brown), 24);
}

void BuildReward(GameObject& row, DailyQuestItemUI& item) {
    GameObject& reward = MakeObject(row, "Reward");
    PlaceCentered(reward, {1, 1}, {-165, -80}, {260, 100});
    item.rewardIconImage = &MakeIcon(reward, "Icon", "Coin", {90, 90});
    PlaceCentered(item.rewardIconImage->Owner(), {0, 0.5f}, {55, 0}, {90, 90});
    item.rewardText = &FitText(MakeLabel(reward, "RewardText", "", 60, Look::Brown, TextAlignment::MiddleLeft), 36);
    PlaceStretched(item.rewardText->Owner(), 115, 0, 0, 0);
}

// Covers the row once claimed; the check and caption take the claim button's place.
GameObject& BuildClaimedOverlay(GameObject& row) {
    Image& cover = MakePanel(row, "ClaimedOverlay", Look::Cream.WithAlpha(0.6f), 44);
    PlaceStretched(cover.Owner());
    cover.raycastTarget = false;
    Image& badge = MakePanel(cover.Owner(), "Badge", Look::Indigo, 44);
    // Has to match the claim button's anchor, offset and size in BuildRow, so change both
    // together.
    PlaceCentered(badge.Owner(), {1, 0}, {-165, 90}, {250, 100});
    badge.raycastTarget = false;
    PlaceCentered(MakeIcon(badge.Owner(), "Check", "Check", {70, 70}).Owner(), {0, 0.5f}, {50, 0}, {70, 70});
    Text& caption = FitText(MakeLocalizedLabel(badge.Owner(), "Label", "claimed", 40, Look::Cream), 24);
    PlaceStretched(caption.Owner(), 88, 14, 0, 0);
    cover.Owner().SetActive(false);
    return cover.Owner();
}

// Returns the inner icon and not the disc, so a new picture set through questImage leaves the dark
// disc behind it alone.
Image& BuildQuestIcon(GameObject& row) {
    Image& disc = MakePanel(row, "QuestIcon", Look::Indigo, 70);
    PlaceCentered(disc.Owner(), {0, 0.5f}, {110, 0}, {140, 140});
    disc.raycastTarget = false;
    return MakeIcon(disc.Owner(), "Icon", "Quests", {96, 96});
}

DailyQuestItemUI& BuildRow(GameObject& screen, int index) {
    Image& card = MakePanel(screen, "QuestItem_" + std::to_string(index), Look::Sand, 44, true);
    PlaceCentered(card.Owner(), {0.5f, 1}, {0, FirstRowY - RowSpacingUnits * static_cast<float>(index)},
                  {960, RowHeightUnits});
    card.raycastTarget = false;
    GameObject& row = card.Owner();
    auto& item = row.AddComponent<DailyQuestItemUI>();
    item.questImage = &BuildQuestIcon(row);
    BuildTexts(row, item);
    BuildReward(row, item);
    item.claimButton = &MakeLocalizedButton(row, "ClaimButton", "claim", Look::Orange, Look::White, {250, 100}, 48);
    PlaceCentered(item.claimButton->Owner(), {1, 0}, {-165, 90}, {250, 100});
    // Starts hidden, like the claimed overlay, so a new row shows neither state until one of them
    // is switched on.
    item.claimButton->Owner().SetActive(false);
    // Added last, so that it is drawn over the texts, icon and reward made before it.
    item.claimedOverlay = &BuildClaimedOverlay(row);
    return item;
}

void BuildCountdown(GameObject& screen, QuestsScreenParts& parts) {
    Image& pill = MakePanel(screen, "QuestTimer", Look::Pill, 60);
    PlaceCentered(pill.Owner(), {0.5f, 1}, {0, -410}, {720, 180});
    pill.raycastTarget = false;
    Text& caption = FitText(MakeLocalizedLabel(pill.Owner(), "Caption", "quests_new_in", 44, Look::Cream), 28);
    PlaceStretched(caption.Owner(), 30, 30, 96, 14);
    parts.timerText = &MakeLabel(pill.Owner(), "QuestTimerText", "", 72, Look::Gold);
    PlaceStretched(parts.timerText->Owner(), 30, 30, 14, 80);
}

// Opaque, so the home screen under it takes no taps. The title sits under the top bar, clear of the back
// button and the coins, so long translations keep their size.
void BuildBackdropAndTitle(GameObject& screen) {
    MakeSky(screen, "Backdrop");
    MakeScreenTitle(screen, "quests_title", {0, -230}, {960, 130}, 56);
}

}  // namespace

BuiltScreen BuildQuestsScreen(ScreenContext& c) {
    QuestsScreenParts& parts = c.screens.quests;
    GameObject& screen = MakeObject(c.parent, c.name);
    PlaceStretched(screen);
    parts.root = &screen;
    BuildBackdropAndTitle(screen);
    parts.back = &MakeBackButton(screen, "QuestsBackButton");
    BuildCountdown(screen, parts);
    parts.ui = &screen.AddComponent<DailyQuestsUI>();
    parts.ui->timerText = parts.timerText;
    // No service gives 0 rows, a negative count is raised to 0, and a day of 6 quests is cut to 4.
    // Wiring adds no rows, so a service set only after this point would leave the list empty.
    const int rows = std::clamp(c.services.dailyQuests ? c.services.dailyQuests->questsPerDay : 0, 0, MaxRows);
    for (int i = 0; i < rows; ++i) parts.ui->questItemsUI.push_back(&BuildRow(screen, i));
    screen.SetActive(false);
    return {&screen, parts.back};
}

void WireQuestsScreen(ScreenContext& c) {
    QuestsScreenParts& parts = c.screens.quests;
    parts.ui->dailyQuests = c.services.dailyQuests;
    // Read while wiring and not while building, so the rewards screen may be built after this one,
    // as long as it exists by now.
    parts.ui->rewardsGetUI = c.screens.rewards.ui;
    parts.ui->SetLocalizationService(c.services.localization);
    // Needs the screen to be listed under c.name already. Both handlers keep their own copy of the
    // switcher pointer, so they do not depend on c after this call.
    ScreenSwitcher* switcher = c.find(c.name)->switcher;
    parts.back->onClick.Subscribe([switcher] { switcher->HideScreen(); });
    if (Button* open = HomeFeatureButton(c.screens.home, "HomeQuestsButton"))
        open->onClick.Subscribe([switcher] { switcher->ShowScreen(); });
}

}  // namespace tavrin
