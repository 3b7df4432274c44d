#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tavrin {

// Floats the local position between two points along a sine of game time.
class AniMovePingPong : public Component {
public:
    Vec3 positionA{0, -10, 0};
    Vec3 positionB{0, 10, 0};
    float speed = 2;

protected:
    void Update() override;
};

}  // namespace tavrin
