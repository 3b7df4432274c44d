#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tavrin {

// Spins the object in its own space; degrees per second per axis, game time.
class AniRotate : public Component {
public:
    Vec3 rotationSpeed{0, 0, 100};

protected:
    void Update() override;
};

}  // namespace tavrin
