/*
 * Draws the cells of the reward cycle and handles the claim button. Opening the screen and a
 * successful claim both lead to Refresh, which reads the state anew from DailyRewardsService, so
 * the screen keeps no copy that could go stale. The button is connected in OnEnable and released
 * in OnDisable.
 */
#include "game/economy/DailyRewardsUI.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/economy/DailyRewardDayUI.h"
#include "game/economy/DailyRewardRules.h"
#include "game/economy/DailyRewardsService.h"
#include "game/economy/RewardsGetUI.h"

namespace tavrin {

void DailyRewardsUI::OnEnable() {
    if (claimButton) _claimConnection = ScopedConnection<>(claimButton->onClick, [this] { OnClaim(); });
    Refresh();
}

void DailyRewardsUI::OnDisable() { _claimConnection.Reset(); }

void DailyRewardsUI::Refresh() {
    if (!dailyRewards) return;
    const bool can = dailyRewards->CanClaimToday();
    if (claimButton) {
        claimButton->interactable = can;
        claimButton->Owner().SetActive(can);
    }
    if (claimedOverlay) claimedOverlay->SetActive(!can);
    const int today = dailyRewards->GetTodayIndex();
    for (size_t i = 0; i < dayUIs.size(); ++i) {
        DailyRewardDayUI* cell = dayUIs[i];
        if (!cell) continue;
        const bool inCycle = i < dailyRewards->cycle.size();
        cell->Owner().SetActive(inCycle);
        const int day = static_cast<int>(i);
        // Once claimed, today's index stays on the entry just paid, so the comparison must include
        // it. With today = 2, days 0 and 1 are checked before the claim and days 0 to 2 after it.
        if (inCycle) cell->Refresh(day, dailyRewards->cycle[i], day == today, can ? day < today : day <= today);
    }
}

void DailyRewardsUI::OnClaim() {
    if (!dailyRewards || !dailyRewards->Claim()) return;
    // Peeking after the claim gives the entry just granted, because TodayIndex steps back by one
    // once the day is claimed.
    const Reward claimed = dailyRewards->PeekTodayReward();
    if (dailyRewards->GetTodayIndex() == DailyRewardRules::BonusIndex) {
        Log::Info(CycleCompletedLine);
        // Claim has already paid these bonuses; the list only tells the popup what to show.
        const std::array<Reward, 3> rewards = {claimed, DailyRewardRules::BonusLetters, DailyRewardRules::BonusWords};
        if (rewardsGetUI) rewardsGetUI->ShowRewards(rewards);
        Refresh();
        return;
    }
    Refresh();
    const std::array<Reward, 1> rewards = {claimed};
    if (rewardsGetUI) rewardsGetUI->ShowRewards(rewards);
}

}  // namespace tavrin
