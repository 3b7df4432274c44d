/*
 * Checks how the daily reward screen draws the cycle and what its claim button does. The fixture
 * fills the service with seven rewards, builds the cells and popup slots by hand and leaves the
 * screen off. Opening it marks the cells from the saved streak and last claim date; a press claims
 * through the service, lists what was gained in the popup and redraws. Tests read the whole row of
 * cells as one short string, so a wrong mark shows up with its position.
 */
#include "game/economy/DailyRewardsUI.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyRewardDayUI.h"
#include "game/economy/DailyRewardsService.h"
#include "game/economy/RewardsGetUI.h"
#include "tests/game/economy/EconomyTestWorld.h"

namespace tavrin::test {
namespace {

// Seven day cells, a claim button, the claimed overlay and a popup of three slots.
class DailyRewardsUITest : public EconomyWorld {
protected:
    DailyRewardsUITest() {
        for (int32_t day = 1; day <= 7; ++day) service.cycle.push_back({RewardType::Coins, day * 100});
        service.Init(Data(), &wallet);
        // Off until a test has prepared the save, because the cells are drawn when the screen is
        // switched on.
        screen.SetActive(false);
        ui.dailyRewards = &service;
        ui.rewardsGetUI = &popup;
        GameObject& claim = screen.CreateChild("DailyRewardClaimButton");
        claim.AddComponent<Image>();
        ui.claimButton = &claim.AddComponent<Button>();
        ui.claimedOverlay = &screen.CreateChild("Claimed");
        for (int i = 0; i < 7; ++i) ui.dayUIs.push_back(&Cell(i));
        for (int i = 0; i < 3; ++i) {
            GameObject& slot = root.CreateChild("RewardSlot_" + std::to_string(i));
            // Item and amount are pushed together, so one index reaches both parts of a slot;
            // PopupAmounts relies on this.
            popup.rewardItems.push_back(&slot);
            popup.rewardAmounts.push_back(&slot.AddComponent<Text>());
        }
    }
    DailyRewardDayUI& Cell(int index) {
        GameObject& object = screen.CreateChild("DailyRewardDay_" + std::to_string(index));
        auto& cell = object.AddComponent<DailyRewardDayUI>();
        cell.rewardText = &object.CreateChild("Amount").AddComponent<Text>();
        cell.rewardIcon = &object.CreateChild("Icon").AddComponent<Image>();
        cell.highlight = &object.CreateChild("Highlight");
        cell.checkGo = &object.CreateChild("Check");
        cell.lockedGo = &object.CreateChild("Locked");
        return cell;
    }
    // One letter per cell: T today, C claimed, L locked, - hidden.
    std::string Cells() const {
        std::string out;
        for (DailyRewardDayUI* cell : ui.dayUIs) {
            // Tested first so that a hidden cell gives - whatever its highlight and check are
            // doing. X stands for today's cell once it is claimed, and L means neither mark is on;
            // lockedGo itself is not read.
            if (!cell->Owner().ActiveSelf()) out += '-';
            else if (cell->highlight->ActiveSelf()) out += cell->checkGo->ActiveSelf() ? 'X' : 'T';
            else out += cell->checkGo->ActiveSelf() ? 'C' : 'L';
        }
        return out;
    }
    std::vector<std::string> PopupAmounts() const {
        std::vector<std::string> shown;
        // Slots that are switched off are skipped, so text left in an unused slot cannot enter the
        // result.
        for (size_t i = 0; i < popup.rewardItems.size(); ++i)
            if (popup.rewardItems[i]->ActiveSelf()) shown.push_back(popup.rewardAmounts[i]->GetText());
        return shown;
    }
    void Claim() { ui.claimButton->onClick.Invoke(); }

    DailyRewardsService& service = s.scene.CreateObject("DailyRewards").AddComponent<DailyRewardsService>();
    GameObject& screen = root.CreateChild("DailyRewardsScreen");
    DailyRewardsUI& ui = screen.AddComponent<DailyRewardsUI>();
    RewardsGetUI& popup = root.CreateChild("RewardsPopup").AddComponent<RewardsGetUI>();
};

TEST_F(DailyRewardsUITest, NewSaveOffersDayOneThenShowsItClaimed) {
    screen.SetActive(true);
    EXPECT_EQ(Cells(), "TLLLLLL");
    // Cell 3 shows the fourth day, 4 * 100.
    EXPECT_EQ(ui.dayUIs[3]->rewardText->GetText(), "400");
    EXPECT_TRUE(ui.claimButton->Owner().ActiveSelf());
    EXPECT_FALSE(ui.claimedOverlay->ActiveSelf());
    Claim();
    EXPECT_EQ(wallet.Coins(), 400);
    EXPECT_EQ(PopupAmounts(), std::vector<std::string>{"100"});
    EXPECT_EQ(Cells(), "XLLLLLL");
    EXPECT_FALSE(ui.claimButton->Owner().ActiveSelf());
    EXPECT_FALSE(ui.claimButton->interactable);
    EXPECT_TRUE(ui.claimedOverlay->ActiveSelf());
    // The button is hidden and not interactable by now; a further press must leave the balance at
    // 300 + 100.
    Claim();
    EXPECT_EQ(wallet.Coins(), 400);
}

TEST_F(DailyRewardsUITest, SeventhDayListsTheEntryAndBothBonusesAndLogsTheCycle) {
    Data().lastDailyRewardClaimUtc = "2026-03-13T00:00:00.0000000Z";
    // Six days claimed up to yesterday make the seventh entry due, so six cells read C and the
    // last T.
    Data().dailyRewardStreak = 6;
    screen.SetActive(true);
    EXPECT_EQ(Cells(), "CCCCCCT");
    // Created after the screen opens, so the line found below was written by the claim.
    LogCapture log;
    Claim();
    EXPECT_TRUE(log.Contains(LogLevel::Info, DailyRewardsUI::CycleCompletedLine));
    // The order is the cycle entry, then the bonus letters, then the bonus words, which takes up
    // all three slots.
    EXPECT_EQ(PopupAmounts(), (std::vector<std::string>{"700", "6", "2"}));
    EXPECT_EQ(Cells(), "CCCCCCX");
}

TEST_F(DailyRewardsUITest, AMissedDayShowsTheCycleFromTheStart) {
    Data().lastDailyRewardClaimUtc = "2026-03-12T00:00:00.0000000Z";
    // The last claim was two days ago, so the streak is broken: despite the stored 4, no cell is
    // shown as claimed.
    Data().dailyRewardStreak = 4;
    screen.SetActive(true);
    EXPECT_EQ(Cells(), "TLLLLLL");
}

TEST_F(DailyRewardsUITest, CellsBeyondAShortCycleAreHidden) {
    // Cut after the service was set up, so the screen has to go by the cycle's present size: three
    // cells for three entries, and the other four hidden.
    service.cycle.resize(3);
    screen.SetActive(true);
    EXPECT_EQ(Cells(), "TLL----");
}

}  // namespace
}  // namespace tavrin::test
