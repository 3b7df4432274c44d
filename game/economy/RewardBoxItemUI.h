#pragma once
#include "engine/core/Component.h"
#include "game/economy/Reward.h"

namespace tavrin {

class GameObject;
class Image;
class Text;

// One step of the reward box ladder. app/ builds the widgets and sets these references.
class RewardBoxItemUI final : public Component {
public:
    Image* icon = nullptr;
    Text* amountText = nullptr;
    GameObject* claimedCheck = nullptr;
    GameObject* highlight = nullptr;

    void Refresh(const Reward& reward, bool claimed, bool highlighted);
};

}  // namespace tavrin
