#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/economy/Reward.h"

namespace tavrin {

class WalletService;
struct SaveData;

// Once per UTC day a reward from the cycle: consecutive days walk along it, a missed day starts it again,
// and the seventh entry also pays 6 hint letters and 2 hint words.
class DailyRewardsService final : public Component {
public:
    std::vector<Reward> cycle;

    // Fires with the new streak after a claim that had a cycle to pay from, where analytics logs
    // "daily_reward_claim" with the parameter "streak"; app/ connects analytics here.
    Event<int32_t> OnDailyRewardClaimed;

    // Called once at start-up, after daily quests.
    void Init(SaveData& data, WalletService* walletService);

    bool CanClaimToday() const;
    int32_t GetTodayIndex() const;
    // The entry at today's index; the empty reward when the cycle is empty.
    Reward PeekTodayReward() const;
    bool Claim();

private:
    void GrantCycleReward(int32_t streak);
    int32_t CycleLength() const { return static_cast<int32_t>(cycle.size()); }

    SaveData* _data = nullptr;
    WalletService* _walletService = nullptr;
};

}  // namespace tavrin
