/*
 * Builds the rank ladder screen: a header card for the current tier, a scrolling list with one row
 * per tier, and a claim button with a cover for when nothing waits. Two components share the work:
 * RankUI holds the list, progress and claim widgets, and RankHeaderUI keeps the header's badge and
 * name in step with RankService. Building reads the tier count from the service; wiring then gives
 * both components the service, which has to happen before the screen is first shown, and passes
 * granted rewards to the rewards screen.
 */
#include <string>

#include "app/GameServices.h"
#include "app/screens/HomeFeatureBar.h"
#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/ProgressBar.h"
#include "app/ui/ScreenBackdrop.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/RewardsGetUI.h"
#include "game/progression/RankItemUI.h"
#include "game/progression/RankService.h"
#include "game/progression/RankUI.h"
#include "game/ui/ScreenSwitcher.h"

namespace tavrin {
namespace {

constexpr float RowUnits = 170;
constexpr float RowGapUnits = 22;
constexpr float ListPaddingUnits = 24;

// Reached and waiting: a gold rim around the card and a gift tag beside the reward.
GameObject& BuildCanClaimOverlay(GameObject& row) {
    Image& rim = MakePanel(row, "CanClaim", Look::Gold, 46);
    // Negative insets push the rim 8 units past each side, to 976 by 186 for a 960 by 170 row.
    // Neighbouring rims take up 16 of the 22-unit gap, so they do not touch.
    PlaceStretched(rim.Owner(), -8, -8, -8, -8);
    rim.raycastTarget = false;
    return rim.Owner();
}

// Claimed: the reward is veiled and checked off.
GameObject& BuildClaimedOverlay(GameObject& reward) {
    Image& veil = MakePanel(reward, "Claimed", Look::Cream.WithAlpha(0.7f), 30);
    PlaceStretched(veil.Owner(), -6, -6, -6, -6);
    veil.raycastTarget = false;
    Image& check = MakeIcon(veil.Owner(), "Check", "Check", {86, 86});
    PlaceCentered(check.Owner(), {1, 1}, {-12, -12}, {86, 86});
    return veil.Owner();
}

void BuildReward(GameObject& card, RankItemUI& item) {
    Image& reward = MakePanel(card, "Reward", Look::Sand, 30);
    PlaceCentered(reward.Owner(), {1, 0.5f}, {-130, 0}, {220, 120});
    reward.raycastTarget = false;
    item.rewardIconImage = &MakeIcon(reward.Owner(), "Icon", "Coin", {84, 84});
    PlaceCentered(item.rewardIconImage->Owner(), {0, 0.5f}, {56, 0}, {84, 84});
    item.rewardText = &FitText(MakeLabel(reward.Owner(), "Amount", "", 54, Look::Brown), 34);
    PlaceStretched(item.rewardText->Owner(), 100, 14, 0, 0);
    // Made after the icon and amount, so the veil lies over both.
    item.claimedOverlay = &BuildClaimedOverlay(reward.Owner());
}

// The tier's step on the ladder: its requirement, coloured as reached or not.
void BuildStep(GameObject& card, RankItemUI& item) {
    item.imageStep = &MakePanel(card, "Step", RankItemUI::CanNotClaimColor, 28);
    PlaceCentered(item.imageStep->Owner(), {0, 0}, {330, 46}, {220, 58});
    item.imageStep->raycastTarget = false;
    Image& trophy = MakeIcon(item.imageStep->Owner(), "Trophy", "Trophy", {60, 60});
    PlaceCentered(trophy.Owner(), {0, 0.5f}, {30, 2}, {60, 60});
    item.trophiesRequiredText = &FitText(MakeLabel(item.imageStep->Owner(), "Trophies", "", 42, Look::White), 28);
    PlaceStretched(item.trophiesRequiredText->Owner(), 62, 14, 0, 0);
}

RankItemUI& BuildRow(GameObject& content, int index) {
    GameObject& row = MakeObject(content, "RankItem_" + std::to_string(index));
    // Half a row is included because the placement is by centre: index 2 sits at -24 - 85 - 2 *
    // 192 = -493.
    PlaceCentered(row, {0.5f, 1}, {0, -ListPaddingUnits - RowUnits / 2 - index * (RowUnits + RowGapUnits)},
                  {960, RowUnits});
    auto& item = row.AddComponent<RankItemUI>();
    // Made before the card, which then covers its middle and leaves just the outer 8 units
    // visible.
    item.canClaimOverlay = &BuildCanClaimOverlay(row);
    Image& card = MakePanel(row, "Card", Look::Cream, 40);
    PlaceStretched(card.Owner());
    card.SetShadow(Look::Lip(Look::LipCream, 8));
    card.raycastTarget = false;
    item.iconImage = &MakeIcon(card.Owner(), "Badge", "Trophy", {136, 136});
    PlaceCentered(item.iconImage->Owner(), {0, 0.5f}, {100, 0}, {136, 136});
    item.nameText = &FitText(MakeLabel(card.Owner(), "Name", "", 56, Look::Indigo, TextAlignment::MiddleLeft), 36);
    PlaceCentered(item.nameText->Owner(), {0, 1}, {400, -50}, {400, 70});
    BuildStep(card.Owner(), item);
    BuildReward(card.Owner(), item);
    return item;
}

// The list view: rows in tier order from the top, scrolled by drags and the wheel.
void BuildLadder(GameObject& screen, RankUI& ui, int tierCount) {
    // Fully transparent, but left as a raycast target: the cards in the rows are not targets, so
    // this image is what catches drags and the wheel.
    Image& view = MakePanel(screen, "RankList", Color(1, 1, 1, 0), 0);
    // The bottom inset of 250 clears the claim area, whose cover reaches 130 + 80 = 210, and the
    // top inset of 640 clears the header, which ends at 400 + 165 = 565.
    PlaceStretched(view.Owner(), 0, 0, 250, 640);
    view.Owner().AddComponent<RectMask>();
    GameObject& content = MakeObject(view.Owner(), "Content");
    // Pinned to the top edge, with the pivot there too, so added height grows downward and the
    // first tier stays at the top.
    content.rect.anchorMin = {0, 1};
    content.rect.anchorMax = {1, 1};
    content.rect.pivot = {0.5f, 1};
    // One gap is taken off because gaps lie only between rows. Five tiers give 48 + 5 * 192 - 22 =
    // 986, and no tiers give 26, so the height stays positive.
    content.rect.sizeDelta = {0, 2 * ListPaddingUnits + tierCount * (RowUnits + RowGapUnits) - RowGapUnits};
    auto& scroll = view.Owner().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.viewport = &view.Owner();
    ui.ranksScrollRect = &scroll;
    for (int i = 0; i < tierCount; ++i) ui.rankItemUIs.push_back(&BuildRow(content, i));
}

// The current tier's card: badge, name, trophy count and the bar over the whole ladder.
void BuildHeader(GameObject& screen, RankUI& ui, Image*& badge, Text*& name) {
    // The badge and name parameters are references to pointers, so the assignments below land in
    // the caller's RankHeaderUI, while the trophy count and bar go to RankUI.
    Image& card = MakePanel(screen, "RankHeader", Look::IndigoLight, 50, true);
    PlaceCentered(card.Owner(), {0.5f, 1}, {0, -400}, {960, 330});
    card.raycastTarget = false;
    // Measured from the card's centre: 480 - 330 = 150 from the left edge, the same point at which
    // the badge is placed below.
    MakeGlow(card.Owner(), "Glow", Look::Gold.WithAlpha(0.35f), {340, 340}).Owner().rect.anchoredPosition = {-330, 20};
    badge = &MakeIcon(card.Owner(), "Badge", "Trophy", {210, 210});
    PlaceCentered(badge->Owner(), {0, 0.5f}, {150, 20}, {210, 210});
    name = &FitText(MakeLabel(card.Owner(), "RankNameText", "", 76, Look::Gold, TextAlignment::MiddleLeft,
                              Look::TitleFont()), 44);
    PlaceCentered(name->Owner(), {0, 1}, {610, -80}, {620, 100});
    Text& caption = FitText(MakeLocalizedLabel(card.Owner(), "TrophiesCaption", "rank_trophies", 46, Look::Cream), 30);
    caption.SetAlignment(TextAlignment::MiddleLeft);
    PlaceCentered(caption.Owner(), {0, 1}, {500, -170}, {400, 60});
    Image& trophy = MakeIcon(card.Owner(), "Trophy", "Trophy", {76, 76});
    PlaceCentered(trophy.Owner(), {1, 1}, {-230, -170}, {76, 76});
    ui.rankProgressText = &FitText(MakeLabel(card.Owner(), "RankTrophiesText", "", 60, Look::White,
                                             TextAlignment::MiddleLeft), 36);
    PlaceCentered(ui.rankProgressText->Owner(), {1, 1}, {-100, -170}, {180, 70});
    ui.rankProgressSlider = &MakeProgressBar(card.Owner(), "RankProgressBar", Look::Gold, 44);
    PlaceCentered(ui.rankProgressSlider->Owner(), {0.5f, 0}, {0, 56}, {880, 44});
}

// The claim button; once nothing waits, a plain card saying so sits over it.
void BuildClaim(GameObject& screen, RankUI& ui) {
    ui.claimRewardButton = &MakeLocalizedButton(screen, "RankClaimButton", "claim", Look::Orange, Look::White,
                                                {600, 150}, 70);
    PlaceCentered(ui.claimRewardButton->Owner(), {0.5f, 0}, {0, 130}, {600, 150});
    // Solid and wider than the button, so the shut button does not show through.
    Image& done = MakePanel(screen, "RankAllClaimed", Look::IndigoLight, 50);
    PlaceCentered(done.Owner(), {0.5f, 0}, {0, 130}, {860, 160});
    done.SetShadow(Look::Lip(Look::Indigo));
    Text& label = FitText(MakeLocalizedLabel(done.Owner(), "Label", "rank_all_claimed", 52, Look::Cream), 32);
    PlaceStretched(label.Owner(), 130, 60, 0, 0);
    Image& check = MakeIcon(done.Owner(), "Check", "Check", {84, 84});
    PlaceCentered(check.Owner(), {0, 0.5f}, {84, 0}, {84, 84});
    ui.allRewardsClaimedOverlay = &done.Owner();
}

// The badge and name of the header follow the service like the rest of the screen.
class RankHeaderUI final : public Component {
public:
    // All three pointers are filled from outside: badge and name by BuildHeader, ranks by
    // WireRankScreen. Refresh relies on all of them, so ranks must stay null until the other two
    // are set.
    Image* badge = nullptr;
    Text* name = nullptr;
    RankService* ranks = nullptr;

protected:
    void OnEnable() override {
        // Without a service there is nothing to follow. Setting ranks on a component that is
        // already enabled has no effect until it is enabled again.
        if (!ranks) return;
        _changed = ScopedConnection<>(ranks->OnChanged, [this] { Refresh(); });
        // Needed as well as the subscription: changes made while the screen was hidden were not
        // received, so the current state is read on every enable.
        Refresh();
    }
    // Ends the subscription, so a hidden header does no work when the ranks change.
    void OnDisable() override { _changed.Reset(); }

private:
    void Refresh() {
        const RankUIData data = ranks->GetRankUIData();
        badge->SetSprite(data.Icon);
        name->SetText(data.Name);
    }
    // The callback captures this, so the connection is kept as a member and cannot outlive the
    // component.
    ScopedConnection<> _changed;
};

}  // namespace

BuiltScreen BuildRankScreen(ScreenContext& c) {
    RankScreenParts& parts = c.screens.progression.rank;
    GameObject& screen = MakeScreenBackdrop(c.parent, c.name);
    parts.root = &screen;
    parts.back = &MakeBackButton(screen, "RankBackButton");
    MakeScreenTitle(screen, "ranks_title", {0, -100}, {560, 130}, 60);
    // Disabled while building, so the screen's components first see the service once it is wired.
    screen.SetActive(false);
    parts.ui = &screen.AddComponent<RankUI>();
    auto& header = screen.AddComponent<RankHeaderUI>();
    BuildHeader(screen, *parts.ui, header.badge, header.name);
    // A missing service counts as zero tiers: the list stays empty, but the screen still builds.
    const int tierCount = c.services.ranks ? static_cast<int>(c.services.ranks->Tiers().size()) : 0;
    BuildLadder(screen, *parts.ui, tierCount);
    BuildClaim(screen, *parts.ui);
    return {&screen, parts.back};
}

void WireRankScreen(ScreenContext& c) {
    RankScreenParts& parts = c.screens.progression.rank;
    RankService* ranks = c.services.ranks;
    parts.ui->SetRankService(ranks);
    if (auto* header = parts.root->GetComponent<RankHeaderUI>()) header->ranks = ranks;
    RewardsGetUI* rewards = c.screens.rewards.ui;
    // The span only views the caller's rewards, so it is passed on at once and not kept. An empty
    // grant or an absent rewards screen shows nothing.
    parts.ui->showRewards = [rewards](std::span<const Reward> granted) {
        if (rewards && !granted.empty()) rewards->ShowRewards(granted);
    };
    // The entry listed under c.name has to exist by now; its switcher pointer is copied into both
    // handlers.
    ScreenSwitcher* switcher = c.find(c.name)->switcher;
    parts.back->onClick.Subscribe([switcher] { switcher->HideScreen(); });
    if (Button* open = HomeFeatureButton(c.screens.home, "HomeRanksButton"))
        open->onClick.Subscribe([switcher] { switcher->ShowScreen(); });
}

}  // namespace tavrin
