/*
 * Checks what the daily quest screen shows and what its claim buttons do, together with the
 * countdown text to the next UTC midnight. The fixture builds the rows and the reward popup by
 * hand, plants three quests in different states and leaves the screen off. Switching the screen on
 * fills the rows and the timer from the quest service. A claim press goes through that service to
 * the wallet, redraws the row and opens the popup. Two clocks matter: UtcClock decides the time
 * shown, while frames decide when the label is rewritten.
 */
#include "game/economy/DailyQuestsUI.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyQuestItemUI.h"
#include "game/economy/DailyQuestsService.h"
#include "game/economy/QuestCountdown.h"
#include "game/economy/RewardsGetUI.h"
#include "game/localization/LocalizationService.h"
#include "tests/game/economy/EconomyTestWorld.h"

namespace tavrin::test {
namespace {

TEST(QuestCountdown, ShowsTheTimeLeftToTheNextUtcMidnightUnpadded) {
    struct Case {
        int64_t secondsIntoDay;
        const char* text;
    };
    const UtcTicks day = UtcClock::FromDate({2026, 3, 14});
    // The text is 86400 minus the seconds into the day: 86400 - 68211 = 18189, which is 5h 3m 9s.
    // Exactly at midnight it reads zero and not 24h.
    for (const Case c : {Case{86370, "0h 0m 30s"}, Case{68211, "5h 3m 9s"}, Case{1, "23h 59m 59s"},
                         Case{86399, "0h 0m 1s"}, Case{0, "0h 0m 0s"}}) {
        EXPECT_EQ(QuestCountdownText(day + c.secondsIntoDay * UtcClock::TicksPerSecond), c.text) << c.secondsIntoDay;
    }
    // Slightly less than 30 seconds remain, and the fraction is cut off, not rounded up.
    EXPECT_EQ(QuestCountdownText(day + 86370 * UtcClock::TicksPerSecond + 5'000'000), "0h 0m 29s");
}

// The quest screen with three rows on the shipped English strings and a popup of one slot.
class DailyQuestsUITest : public EconomyWorld {
protected:
    DailyQuestsUITest() {
        Data().languageCode = "en";
        localization.Init(Data());
        quests.questPool.pool = {{"win_2", QuestType::WinLevels, 2, {RewardType::Coins, 120}},
                                 {"flawless_1", QuestType::WinWithoutMistakes, 1, {RewardType::HintWords, 1}},
                                 {"trophies_30", QuestType::EarnTrophies, 30, {RewardType::HintLetters, 2}}};
        // Equal to the test clock's date, so Init keeps the three planted quests: one unfinished
        // at 1 of 2, one finished and unclaimed, one already claimed.
        Data().dailyQuestDateUtc = "2026-03-14";
        Data().dailyQuests = {{"win_2", 1, false}, {"flawless_1", 1, false}, {"trophies_30", 30, true}};
        quests.Init(Data(), &wallet);
        // The screen stays off while it is wired, so a test can still change the save before
        // opening it.
        screen.SetActive(false);
        ui.dailyQuests = &quests;
        ui.rewardsGetUI = &rewards;
        ui.timerText = &screen.CreateChild("QuestTimerText").AddComponent<Text>();
        for (int i = 0; i < 3; ++i) ui.questItemsUI.push_back(&Row(i));
        GameObject& slot = popup.CreateChild("RewardSlot_0");
        // The three popup lists are parallel: entry 0 of each belongs to the same slot.
        rewards.rewardItems = {&slot};
        rewards.rewardAmounts = {&slot.AddComponent<Text>()};
        rewards.rewardIcons = {&slot.CreateChild("Icon").AddComponent<Image>()};
    }
    DailyQuestItemUI& Row(int index) {
        GameObject& row = screen.CreateChild("QuestItem_" + std::to_string(index));
        auto& item = row.AddComponent<DailyQuestItemUI>();
        item.textTitle = &row.CreateChild("Title").AddComponent<Text>();
        item.descriptionText = &row.CreateChild("Description").AddComponent<Text>();
        item.progressBar = &row.CreateChild("Progress").AddComponent<Slider>();
        item.progressText = &row.CreateChild("ProgressText").AddComponent<Text>();
        item.rewardText = &row.CreateChild("RewardText").AddComponent<Text>();
        item.rewardIconImage = &row.CreateChild("RewardIcon").AddComponent<Image>();
        GameObject& claim = row.CreateChild("ClaimButton");
        claim.AddComponent<Image>();
        item.claimButton = &claim.AddComponent<Button>();
        item.claimedOverlay = &row.CreateChild("Claimed");
        return item;
    }
    DailyQuestItemUI& Item(size_t i) { return *ui.questItemsUI[i]; }
    std::string Timer() const { return ui.timerText->GetText(); }

    LocalizationService& localization = s.scene.CreateObject("Localization").AddComponent<LocalizationService>();
    DailyQuestsService& quests = s.scene.CreateObject("Quests").AddComponent<DailyQuestsService>();
    GameObject& screen = root.CreateChild("QuestsScreen");
    // Needs screen to exist first, as rewards needs popup, so the order of these members matters.
    DailyQuestsUI& ui = screen.AddComponent<DailyQuestsUI>();
    GameObject& popup = root.CreateChild("RewardsPopup");
    RewardsGetUI& rewards = popup.AddComponent<RewardsGetUI>();
};

TEST_F(DailyQuestsUITest, RowsShowEachQuestWithItsTypesTextsAndState) {
    screen.SetActive(true);
    EXPECT_EQ(Item(0).textTitle->GetText(), "Winner");
    EXPECT_EQ(Item(0).descriptionText->GetText(), "Win levels: 2");
    EXPECT_EQ(Item(0).progressText->GetText(), "1/2");
    EXPECT_EQ(Item(0).progressBar->MaxValue(), 2);
    EXPECT_EQ(Item(0).progressBar->Value(), 1);
    EXPECT_EQ(Item(0).rewardText->GetText(), "120");
    // The claim button shows just for a quest that is finished and unclaimed: hidden at 1 of 2,
    // shown for the second row at 1 of 1, hidden again for the third, which is claimed and has its
    // overlay instead.
    EXPECT_FALSE(Item(0).claimButton->Owner().ActiveSelf());
    EXPECT_FALSE(Item(0).claimedOverlay->ActiveSelf());
    EXPECT_EQ(Item(1).textTitle->GetText(), "Flawless");
    EXPECT_TRUE(Item(1).claimButton->Owner().ActiveSelf());
    EXPECT_EQ(Item(2).descriptionText->GetText(), "Earn trophies: 30");
    EXPECT_FALSE(Item(2).claimButton->Owner().ActiveSelf());
    EXPECT_TRUE(Item(2).claimedOverlay->ActiveSelf());
}

TEST_F(DailyQuestsUITest, ClaimButtonGrantsOnceRedrawsAndShowsTheReward) {
    screen.SetActive(true);
    Item(1).claimButton->onClick.Invoke();
    EXPECT_EQ(wallet.HintWords(), 1);
    EXPECT_TRUE(Item(1).claimedOverlay->ActiveSelf());
    EXPECT_FALSE(Item(1).claimButton->Owner().ActiveSelf());
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_EQ(rewards.rewardAmounts[0]->GetText(), "1");
    // Invoke reaches the handler even though the button is hidden, so the second grant has to be
    // refused by the claim itself and not by the layout.
    Item(1).claimButton->onClick.Invoke();
    Item(0).claimButton->onClick.Invoke();  // not at its target
    EXPECT_EQ(wallet.HintWords(), 1);
    EXPECT_EQ(wallet.Coins(), 300);
}

TEST_F(DailyQuestsUITest, RowsWithoutAQuestTodayAreHidden) {
    // Leaves the third row without a quest. Pressing its hidden button must do nothing, so the
    // letters stay at the starting 3.
    Data().dailyQuests.resize(2);
    screen.SetActive(true);
    EXPECT_TRUE(Item(1).Owner().ActiveSelf());
    EXPECT_FALSE(Item(2).Owner().ActiveSelf());
    Item(2).claimButton->onClick.Invoke();
    EXPECT_EQ(wallet.HintLetters(), 3);
}

TEST_F(DailyQuestsUITest, CountdownTicksEachRealSecondOnlyWhileTheScreenIsOn) {
    SetUtc({2026, 3, 14}, 86370);  // 23:59:30 UTC
    screen.SetActive(true);
    EXPECT_EQ(Timer(), "0h 0m 30s");
    // Advance moves the wall clock without running any frame, and Frames runs the screen's
    // updates, so the test has to move both to imitate real time.
    UtcClock::Advance(UtcClock::TicksPerSecond / 2);
    Frames(30);  // half a second: the label waits for its second
    EXPECT_EQ(Timer(), "0h 0m 30s");
    UtcClock::Advance(UtcClock::TicksPerSecond / 2);
    // Makes 61 frames in all, one more than a second holds, so the label's interval has certainly
    // passed.
    Frames(31);
    EXPECT_EQ(Timer(), "0h 0m 29s");
    // The clock stood at 86371 seconds, so it is now at 86401, one second into March 15, and the
    // countdown starts over.
    UtcClock::Advance(30 * UtcClock::TicksPerSecond);  // 00:00:01 of the next day
    Frames(61);
    EXPECT_EQ(Timer(), "23h 59m 59s");
    EXPECT_EQ(Item(0).progressText->GetText(), "1/2");  // the old day's rows stay until the next refresh
    screen.SetActive(false);
    // An hour of clock time and 120 frames pass with the screen off, yet the label keeps its old
    // text.
    UtcClock::Advance(3600 * UtcClock::TicksPerSecond);
    Frames(120);
    EXPECT_EQ(Timer(), "23h 59m 59s");
    SetUtc({2026, 3, 15}, 68211);
    // Opening writes the timer at once, without waiting a second, and also brings the saved quests
    // to the new date.
    screen.SetActive(true);
    EXPECT_EQ(Timer(), "5h 3m 9s");
    EXPECT_EQ(Data().dailyQuestDateUtc, "2026-03-15");
}

}  // namespace
}  // namespace tavrin::test
