/*
 * Covers the name and date helpers and the profile, avatar, name and rank views on top of the
 * shared progression services. A view gets its labels and its service by hand, then is switched
 * off and on so that it redraws from the save. After that, changes made through a service reach
 * the view by the service's event, while values written straight into the save need another such
 * switch.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/UtcClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/progression/ChangeAvatarUI.h"
#include "game/progression/ChangeUsernameUI.h"
#include "game/progression/CreationDate.h"
#include "game/progression/PlayerName.h"
#include "game/progression/PlayerProfileUI.h"
#include "game/progression/RankItemUI.h"
#include "game/progression/RankUI.h"
#include "game/progression/RankWidgetUI.h"
#include "tests/game/progression/ProgressionTestWorld.h"

namespace tavrin {
namespace {

// The limit counts UTF-16 units, not bytes or visible characters, and never splits a surrogate
// pair. Nineteen letters plus an emoji make 21 units, so the whole emoji goes and 19 remain; with
// eighteen letters it ends exactly at 20 and stays. Surrounding spaces are kept.
TEST(PlayerNameTest, CutsAtTheLastWholeCharacterWithinTwentyUnits) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
    const struct {
        std::string in, out;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
        {std::string(19, 'a') + emoji, std::string(19, 'a')},  // the pair would straddle the limit
        {std::string(18, 'a') + emoji + "b", std::string(18, 'a') + emoji},
        {"Ștefan Țăran Îngerul Ăla", "Ștefan Țăran Îngerul"},  // letters with diacritics are one unit each
        {"  Ana  ", "  Ana  "},
    };
    for (const auto& c : cases) EXPECT_EQ(CutToUtf16Units(c.in, MaxPlayerNameUtf16Units), c.out) << c.in;
    EXPECT_TRUE(IsBlankName(" \t\xC2\xA0\xE3\x80\x80"));  // no-break and ideographic spaces too
    EXPECT_FALSE(IsBlankName(" a "));
}

TEST(CreationDateTest, FormatsTheDayInTheGivenLanguageAndCountsWholeDays) {
    MonthNames ro = {"ian.", "feb.", "mar.", "apr.", "mai", "iun.", "iul.", "aug.", "sept.", "oct.", "nov.", "dec."};
    // Thirteen hours into 5 March, so the time of day must not change the printed date. The day is
    // padded to two digits.
    const UtcTicks created = UtcClock::FromDate({2026, 3, 5}) + 13 * 3600 * UtcClock::TicksPerSecond;
    EXPECT_EQ(FormatCreationDate(created, ro), "mar. 05, 2026");
    // Zero ticks mean that no creation date is known, giving "N/A" here and zero days below.
    EXPECT_EQ(FormatCreationDate(0, ro), "N/A");
    // Thirty-six hours are one and a half days, and only the whole one counts.
    EXPECT_EQ(DaysSinceCreation(created, created + 36 * 3600 * UtcClock::TicksPerSecond), 1);
    EXPECT_EQ(DaysSinceCreation(0, created), 0);
    // Subtracting the smallest 64-bit value from a later time would overflow, so this input has to
    // be caught before the subtraction.
    EXPECT_EQ(DaysSinceCreation(std::numeric_limits<int64_t>::min(), created), 0);  // damaged ticks
}

class ProfileViewsTest : public ::testing::Test {
protected:
    // Gives each view a scene object of its own; the object can then be reached through Owner() to
    // add children or switch it off and on.
    template <class T>
    T& Add(const char* name) {
        return p.world.scene.CreateObject(name).AddComponent<T>();
    }
    test::ProgressionWorld p;
};

TEST_F(ProfileViewsTest, NameEntryIgnoresBlanksAndLeavesAnUnchangedNameAlone) {
    auto& panel = Add<ChangeUsernameUI>("ChangeNamePanel");
    auto& field = panel.Owner().AddComponent<InputField>();
    panel.usernameInputField = &field;
    panel.SetPlayerStatsService(p.stats);
    field.SetText("   ");
    panel.ChangeUsername();
    // "Player" is the name the save starts with, so the blank entry changed nothing.
    EXPECT_EQ(p.Data().playerStats.playerName, "Player");
    field.SetText("Player");
    // Resets the mark, so the check after entering the same name sees only what that call did.
    p.MarkedDirty();
    panel.ChangeUsername();
    EXPECT_FALSE(p.MarkedDirty());
    // Twenty-five letters, stored as the first twenty.
    field.SetText("abcdefghijklmnopqrstuvwxy");
    panel.ChangeUsername();
    EXPECT_EQ(p.Data().playerStats.playerName, "abcdefghijklmnopqrst");
    panel.Owner().SetActive(false);
    panel.Owner().SetActive(true);
    EXPECT_EQ(field.GetText(), "");  // cleared each time the panel shows
}

TEST_F(ProfileViewsTest, AvatarChooserWrapsAndStoresOnlyOnConfirm) {
    Sprite pictures[8];
    p.stats->SetAvatarOptions({&pictures[0], &pictures[1], &pictures[2], &pictures[3], &pictures[4], &pictures[5],
                               &pictures[6], &pictures[7]});
    // Starts on the last of eight pictures, so one step forward has to wrap to 0.
    p.Data().playerStats.avatarId = 7;
    auto& chooser = Add<ChangeAvatarUI>("ChangeAvatarPanel");
    chooser.avatarImage = &chooser.Owner().AddComponent<Image>();
    chooser.SetPlayerStatsService(p.stats);
    p.world.Frames(1);
    chooser.Next();
    EXPECT_EQ(chooser.CurrentAvatarIndex(), 0);
    EXPECT_EQ(chooser.avatarImage->GetSprite(), &pictures[0]);
    chooser.Previous();
    // From 0 the two steps back go to 7 and then to 6. The save still holds 7, because browsing
    // changes only the chooser's own index.
    chooser.Previous();
    EXPECT_EQ(chooser.CurrentAvatarIndex(), 6);
    EXPECT_EQ(p.Data().playerStats.avatarId, 7);
    // Cancelling goes back to the stored id 7, so the next step wraps to 0, and that value is
    // saved only by ConfirmChange.
    chooser.CancelChange();
    EXPECT_EQ(chooser.CurrentAvatarIndex(), 7);
    chooser.Next();
    chooser.ConfirmChange();
    EXPECT_EQ(p.Data().playerStats.avatarId, 0);
}

TEST_F(ProfileViewsTest, AvatarChooserCopesWithNoPicturesAndHugeIds) {
    // Adding one to this id would overflow, so the chooser has to bring it into range before it
    // steps.
    p.Data().playerStats.avatarId = std::numeric_limits<int32_t>::max();
    auto& chooser = Add<ChangeAvatarUI>("ChangeAvatarPanel");
    chooser.SetPlayerStatsService(p.stats);
    p.world.Frames(1);
    chooser.Next();  // one picture: wraps to 0 without overflowing
    EXPECT_EQ(chooser.CurrentAvatarIndex(), 0);
    // With no pictures, a wrap by the count would divide by zero; the index must simply stay at 0.
    p.stats->SetAvatarOptions({});
    chooser.Previous();
    EXPECT_EQ(chooser.CurrentAvatarIndex(), 0);
}

TEST_F(ProfileViewsTest, ProfileShowsStatisticsRankAndNA) {
    auto& profile = Add<PlayerProfileUI>("Profile");
    GameObject& o = profile.Owner();
    Text* labels[] = {&o.CreateChild("Name").AddComponent<Text>(), &o.CreateChild("Date").AddComponent<Text>(),
                      &o.CreateChild("Levels").AddComponent<Text>(), &o.CreateChild("Days").AddComponent<Text>(),
                      &o.CreateChild("Rank").AddComponent<Text>(), &o.CreateChild("Streak").AddComponent<Text>()};
    profile.playerNameText = labels[0];
    profile.accountCreationDateText = labels[1];
    profile.levelsCompletedText = labels[2];
    profile.daysSinceCreationText = labels[3];
    profile.playerRankText = labels[4];
    profile.bestStreakText = labels[5];
    profile.SetPlayerStatsService(p.stats);
    profile.SetRankService(p.ranks);
    p.Data().playerStats.accountCreationAtTicks = 0;
    // Both values are written directly to the save, which fires no event, so the switch off and on
    // below is what makes the view read them.
    p.Data().trophies = 25;
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(labels[1]->GetText(), "N/A");
    EXPECT_EQ(labels[3]->GetText(), "0");
    EXPECT_EQ(labels[4]->GetText(), "T2");
    // No switch this time: the two labels must follow the service's change event while the profile
    // is showing.
    p.stats->RecordLevelCompleted();
    p.stats->RecordStreak(8);
    EXPECT_EQ(labels[2]->GetText(), "1");
    EXPECT_EQ(labels[5]->GetText(), "8");
}

TEST_F(ProfileViewsTest, RankWidgetShowsProgressAndOnlyTheCountAtTheTop) {
    auto& widget = Add<RankWidgetUI>("RankWidget");
    widget.rankProgressText = &widget.Owner().CreateChild("Progress").AddComponent<Text>();
    widget.rankProgressSlider = &widget.Owner().CreateChild("Bar").AddComponent<Slider>();
    widget.SetRankService(p.ranks);
    widget.Owner().SetActive(false);
    widget.Owner().SetActive(true);
    // The bar measures the way between two tiers, not from zero: 15 lies halfway from 10 to 20,
    // which gives 0.5.
    p.ranks->AddTrophies(15);
    EXPECT_EQ(widget.rankProgressText->GetText(), "15 / 20");
    EXPECT_FLOAT_EQ(widget.rankProgressSlider->Value(), 0.5f);
    // 115 trophies are past the last tier, so there is no next goal to show and the bar stays
    // full.
    p.ranks->AddTrophies(100);
    EXPECT_EQ(widget.rankProgressText->GetText(), "115");
    EXPECT_FLOAT_EQ(widget.rankProgressSlider->Value(), 1.0f);
}

// Keeps plain pointers to a row's component and its two overlays for the checks. It does not own
// them; they belong to the scene objects.
struct RankRow {
    RankItemUI* item;
    GameObject* claimed;
    GameObject* canClaim;
};

// Builds one row under the parent with all the parts the item is given here. The overlays are
// plain objects that are shown or hidden as a whole.
RankRow MakeRow(GameObject& parent, int i) {
    GameObject& row = parent.CreateChild("RankItem_" + std::to_string(i));
    auto& item = row.AddComponent<RankItemUI>();
    item.imageStep = &row.AddComponent<Image>();
    item.trophiesRequiredText = &row.CreateChild("Trophies").AddComponent<Text>();
    item.claimedOverlay = &row.CreateChild("Claimed");
    item.canClaimOverlay = &row.CreateChild("CanClaim");
    return {&item, item.claimedOverlay, item.canClaimOverlay};
}

TEST_F(ProfileViewsTest, RankRowsShowClaimedReachedAndLockedTiers) {
    auto& screen = Add<RankUI>("RankScreen");
    std::vector<RankRow> rows;
    // There are six tiers, so rows 6 and 7 have nothing to show and must be hidden.
    for (int i = 0; i < 8; ++i) rows.push_back(MakeRow(screen.Owner(), i));  // two more rows than tiers
    for (const RankRow& row : rows) screen.rankItemUIs.push_back(row.item);
    int popups = 0;
    // Adds up the rewards handed over, not the calls, so the total is the same whether the tiers
    // are shown together or one by one.
    screen.showRewards = [&](std::span<const Reward> rewards) { popups += static_cast<int>(rewards.size()); };
    screen.SetRankService(p.ranks);
    p.Data().trophies = 20;
    // Tier 0 is claimed and 20 trophies reach tier 2, so tiers 1 and 2 are open to claim and tier
    // 3 is still locked.
    p.Data().claimedRankTierIndex = 0;
    screen.Owner().SetActive(false);
    screen.Owner().SetActive(true);

    EXPECT_TRUE(rows[0].claimed->ActiveSelf());
    EXPECT_FALSE(rows[0].canClaim->ActiveSelf());
    EXPECT_EQ(rows[0].item->imageStep->GetColor(), RankItemUI::CanClaimColor);  // reached colours stay
    EXPECT_TRUE(rows[2].canClaim->ActiveSelf());
    EXPECT_EQ(rows[2].item->trophiesRequiredText->GetColor(), RankItemUI::CanClaimTextColor);
    EXPECT_FALSE(rows[3].canClaim->ActiveSelf());
    EXPECT_EQ(rows[3].item->imageStep->GetColor(), RankItemUI::CanNotClaimColor);
    EXPECT_FALSE(rows[6].item->Owner().ActiveSelf());

    // One call claims all open tiers; the two rewards counted come from tiers 1 and 2.
    screen.ClaimRewards();
    EXPECT_EQ(popups, 2);
    EXPECT_TRUE(rows[2].claimed->ActiveSelf());  // the service's event redrew the rows
}

TEST_F(ProfileViewsTest, RankScreenWithFewerRowsThanTiersDoesNotReadPastThem) {
    auto& screen = Add<RankUI>("RankScreen");
    RankRow row = MakeRow(screen.Owner(), 0);
    screen.rankItemUIs.push_back(row.item);
    screen.SetRankService(p.ranks);
    // Enough trophies to reach tiers that have no row here. Indexing the single-element list by
    // tier would read past its end.
    p.Data().trophies = 50;
    screen.Owner().SetActive(false);
    screen.Owner().SetActive(true);
    EXPECT_TRUE(row.canClaim->ActiveSelf());
}

}  // namespace
}  // namespace tavrin
