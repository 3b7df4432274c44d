#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class Button;
class DailyRewardDayUI;
class DailyRewardsService;
class GameObject;
class RewardsGetUI;

// The daily rewards screen: one cell per cycle entry and a claim button. The rewards popup needs three
// slots for the seventh day.
class DailyRewardsUI final : public Component {
public:
    static constexpr const char* CycleCompletedLine = "Daily Rewards UI: Completed 7-day cycle!";

    DailyRewardsService* dailyRewards = nullptr;
    RewardsGetUI* rewardsGetUI = nullptr;
    Button* claimButton = nullptr;
    GameObject* claimedOverlay = nullptr;
    std::vector<DailyRewardDayUI*> dayUIs;

    // Cells beyond the cycle are hidden.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClaim();

    ScopedConnection<> _claimConnection;
};

}  // namespace tavrin
