#pragma once
#include "engine/core/Component.h"
#include "game/economy/Reward.h"

namespace tavrin {

class GameObject;
class Image;
class Text;

// One day cell of the daily rewards screen; app/ builds the widgets and sets these references.
class DailyRewardDayUI final : public Component {
public:
    Text* rewardText = nullptr;
    Image* rewardIcon = nullptr;
    GameObject* highlight = nullptr;
    GameObject* checkGo = nullptr;
    GameObject* lockedGo = nullptr;

    void Refresh(int dayIndex, const Reward& reward, bool isToday, bool isClaimed);
};

}  // namespace tavrin
