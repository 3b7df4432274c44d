#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace tavrin {

class GameObject;

// Pops the panel's rectangles in one after another each time it is enabled, with "appear" and a tap.
class AniPanel : public Component {
public:
    std::vector<GameObject*> rects;
    float startDelay = 0.1f;
    float delayBetween = 0.1f;

protected:
    void OnEnable() override;
    // The rectangles jump to full size; sounds already scheduled still play.
    void OnDisable() override;
};

}  // namespace tavrin
