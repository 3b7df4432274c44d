#pragma once
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/Reward.h"

namespace tavrin {

class GameObject;
class Image;
class Popup;
class Text;

// The popup that lists rewards just granted. Slot i is rewardItems[i] with rewardIcons[i] and
// rewardAmounts[i]; app/ builds the slots and sets these references.
class RewardsGetUI final : public Component {
public:
    Popup* popup = nullptr;
    std::vector<GameObject*> rewardItems;
    std::vector<Image*> rewardIcons;
    std::vector<Text*> rewardAmounts;

    // Shows one slot per reward, hides the rest, opens the popup and plays "reward_get". Rewards beyond
    // the last slot are not shown.
    void ShowRewards(std::span<const Reward> rewards);

private:
    void ShowSlot(size_t slot, const Reward& reward);
    void HideSlot(size_t slot);
};

}  // namespace tavrin
