#pragma once
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/economy/Reward.h"

namespace tavrin {

class Button;
class GameObject;
class RankItemUI;
class RankService;
class ScrollRect;
class Slider;
class Text;

// The rank screen: the ladder as rows, overall progress, the trophy count and the claim button.
class RankUI final : public Component {
public:
    using ShowRewardsFn = std::function<void(std::span<const Reward>)>;

    std::vector<RankItemUI*> rankItemUIs;  // one row per tier, in tier order
    ScrollRect* ranksScrollRect = nullptr;
    Slider* rankProgressSlider = nullptr;
    Text* rankProgressText = nullptr;
    Button* claimRewardButton = nullptr;
    GameObject* allRewardsClaimedOverlay = nullptr;
    // The rewards popup; app/ points it at RewardsGetUI::ShowRewards.
    ShowRewardsFn showRewards;

    void SetRankService(RankService* service) { _rankService = service; }
    void Refresh();
    void ClaimRewards();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshRows();
    void ScrollToCurrentTier();

    RankService* _rankService = nullptr;
    ScopedConnection<> _changed;
    ScopedConnection<> _claimClicked;
};

}  // namespace tavrin
