#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tavrin {

// Rocks the local rotation between two Euler angles (degrees) along a sine of game time.
class AniRotatePingPong : public Component {
public:
    Vec3 rotationA{0, 0, -15};
    Vec3 rotationB{0, 0, 15};
    float speed = 2;

protected:
    void Update() override;
};

}  // namespace tavrin
