#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/economy/Reward.h"

namespace tavrin {

class WalletService;
struct SaveData;

// The daily ladder of the reward box: each watched advert claims the next step, in order; the count of
// claimed steps starts again on the first use of a new UTC day.
class RewardBoxService final : public Component {
public:
    std::vector<Reward> rewards;  // the ladder, in claiming order; designer data
    Event<> OnChanged;  // after the count changed or was reset

    // Called once at start-up, after daily rewards.
    void Init(SaveData& data, WalletService* walletService);

    int32_t RewardCount() const { return static_cast<int32_t>(rewards.size()); }
    int32_t ClaimedCount() const;
    bool IsComplete() const { return RewardCount() > 0 && ClaimedCount() >= RewardCount(); }
    float Progress01() const;

    void EnsureDailyReset();
    bool CanClaimNext();
    Reward PeekNextReward();
    // The empty reward outside the ladder.
    Reward GetRewardAt(int32_t index) const;
    bool TryClaimNext(Reward& grantedReward);

private:
    SaveData* _data = nullptr;
    WalletService* _walletService = nullptr;
};

}  // namespace tavrin
