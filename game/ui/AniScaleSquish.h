#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace tavrin {

class GameObject;

// Pops its target in when enabled, then squishes it back and forth for as long as it stays enabled.
class AniScaleSquish : public Component {
public:
    GameObject* target = nullptr;  // the component's own object when left empty
    float popDuration = 0.12f;
    float squishDuration = 0.18f;
    Vec3 squishA{1.08f, 0.92f, 1};
    Vec3 squishB{0.96f, 1.06f, 1};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartSquish();

    Sequence _squishSequence;
};

}  // namespace tavrin
