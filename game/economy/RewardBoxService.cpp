/*
 * Hands out a list of rewards one step at a time and keeps the day's progress in the save record.
 * The claiming calls first compare the saved UTC date with today's, so a claim made after midnight
 * counts against a fresh ladder. Init must run before a claim, because a claim writes to the save
 * record.
 */
#include "game/economy/RewardBoxService.h"

#include <algorithm>

#include "engine/core/UtcClock.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/services/AnalyticsService.h"

namespace tavrin {

void RewardBoxService::Init(SaveData& data, WalletService* walletService) {
    _data = &data;
    _walletService = walletService;
    EnsureDailyReset();
    OnChanged.Invoke();
}

int32_t RewardBoxService::ClaimedCount() const {
    // The saved count may exceed a ladder that has become shorter: 7 saved with 5 rewards reads as
    // 5, a completed ladder.
    return _data ? std::clamp(_data->rewardBoxClaimedCount, 0, RewardCount()) : 0;
}

float RewardBoxService::Progress01() const {
    return RewardCount() == 0 ? 0.0f : static_cast<float>(ClaimedCount()) / static_cast<float>(RewardCount());
}

void RewardBoxService::EnsureDailyReset() {
    if (!_data) return;
    const std::string today = UtcClock::DateText(UtcClock::Now());
    // Any different date resets the count, an earlier one included. The new date is stored before
    // OnChanged fires, so a listener that calls back in here returns at this line.
    if (_data->rewardBoxDateUtc == today) return;
    _data->rewardBoxDateUtc = today;
    _data->rewardBoxClaimedCount = 0;
    if (SaveManager::I) SaveManager::I->MarkDirty();
    OnChanged.Invoke();
}

bool RewardBoxService::CanClaimNext() {
    EnsureDailyReset();
    return RewardCount() > 0 && ClaimedCount() < RewardCount();
}

Reward RewardBoxService::PeekNextReward() {
    EnsureDailyReset();
    return CanClaimNext() ? rewards[static_cast<size_t>(ClaimedCount())] : Reward{};
}

Reward RewardBoxService::GetRewardAt(int32_t index) const {
    return index >= 0 && index < RewardCount() ? rewards[static_cast<size_t>(index)] : Reward{};
}

bool RewardBoxService::TryClaimNext(Reward& grantedReward) {
    grantedReward = {};
    EnsureDailyReset();
    if (!CanClaimNext()) return false;
    grantedReward = rewards[static_cast<size_t>(ClaimedCount())];
    // A step with an amount below 1 grants nothing, yet it is still counted below and so cannot
    // block the steps after it.
    if (grantedReward.amount >= 1) {
        RewardExtensions::Grant(grantedReward, _walletService);
        AnalyticsService::LogRewardedAdResult("reward_box", RewardTypeName(grantedReward.type), grantedReward.amount);
    }
    _data->rewardBoxClaimedCount = std::clamp(ClaimedCount() + 1, 0, RewardCount());
    if (SaveManager::I) SaveManager::I->MarkDirty();
    OnChanged.Invoke();
    return true;
}

}  // namespace tavrin
