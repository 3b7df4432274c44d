#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tavrin {

// Swings the local scale between where it started and targetScale, one half-swing per duration (game time).
class AniScaleYoyo : public Component {
public:
    Vec3 targetScale{1.2f, 1.2f, 1.2f};
    float duration = 0.5f;

protected:
    void Start() override;
    void Update() override;

private:
    Vec3 _initialScale{1, 1, 1};
    float _timer = 0;
    bool _scalingUp = true;
};

}  // namespace tavrin
