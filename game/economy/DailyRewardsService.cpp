/*
 * Runs the daily claim on the save data handed to Init and leaves the date and streak arithmetic
 * to DailyRewardRules. Claim records the new streak and date first, then grants the entry and
 * announces it. Until Init has run, claims are refused and today's index reads 0.
 */
#include "game/economy/DailyRewardsService.h"

#include "engine/core/UtcClock.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/economy/DailyRewardRules.h"
#include "game/economy/Reward.h"

namespace tavrin {

void DailyRewardsService::Init(SaveData& data, WalletService* walletService) {
    _data = &data;
    _walletService = walletService;
}

bool DailyRewardsService::CanClaimToday() const {
    return _data && DailyRewardRules::CanClaim(_data->lastDailyRewardClaimUtc, UtcClock::Now());
}

int32_t DailyRewardsService::GetTodayIndex() const {
    if (!_data) return 0;
    return DailyRewardRules::TodayIndex(_data->lastDailyRewardClaimUtc, _data->dailyRewardStreak, UtcClock::Now(),
                                        CycleLength());
}

Reward DailyRewardsService::PeekTodayReward() const {
    // The index stays below the cycle length, so an empty cycle is the one case to guard.
    return cycle.empty() ? Reward{} : cycle[static_cast<size_t>(GetTodayIndex())];
}

bool DailyRewardsService::Claim() {
    // This is also false without save data, so _data can be used below.
    if (!CanClaimToday()) return false;
    const UtcTicks now = UtcClock::Now();
    // The streak must be worked out before the date is overwritten: NextStreak looks for a claim
    // dated yesterday, and with today's date in place it would return 1.
    _data->dailyRewardStreak = DailyRewardRules::NextStreak(_data->lastDailyRewardClaimUtc, _data->dailyRewardStreak, now);
    _data->lastDailyRewardClaimUtc = DailyRewardRules::ClaimText(now);
    // An empty cycle still uses up the day and counts in the streak, but pays nothing and fires no
    // event.
    if (!cycle.empty()) GrantCycleReward(_data->dailyRewardStreak);
    if (SaveManager::I) SaveManager::I->MarkDirty();
    return true;
}

// The bonus is paid whatever the entry held, even an entry of 0.
void DailyRewardsService::GrantCycleReward(int32_t streak) {
    // Streaks count from 1 and entries from 0: streak 8 in a cycle of 7 gives 7 % 7 = 0, the first
    // entry again.
    const int32_t index = DailyRewardRules::CycleIndex(static_cast<int64_t>(streak) - 1, CycleLength());
    const Reward& reward = cycle[static_cast<size_t>(index)];
    if (reward.amount >= 1) RewardExtensions::Grant(reward, _walletService);
    if (index == DailyRewardRules::BonusIndex) {
        RewardExtensions::Grant(DailyRewardRules::BonusLetters, _walletService);
        RewardExtensions::Grant(DailyRewardRules::BonusWords, _walletService);
    }
    OnDailyRewardClaimed.Invoke(streak);
}

}  // namespace tavrin
