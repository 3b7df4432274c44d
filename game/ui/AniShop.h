#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace tavrin {

class GameObject;

// The shop's items pop in one after another when enabled, with "shop_appear" and a tap when
// canPlayFeedback is set.
class AniShop : public Component {
public:
    std::vector<GameObject*> rects;
    float startDelay = 0.1f;
    float delayBetween = 0.1f;
    bool canPlayFeedback = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tavrin
