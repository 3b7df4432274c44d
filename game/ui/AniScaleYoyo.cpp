#include "game/ui/AniScaleYoyo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace tavrin {

void AniScaleYoyo::Start() { _initialScale = Owner().transform.localScale; }

void AniScaleYoyo::Update() {
    _timer += static_cast<float>(GetTime().deltaTime);
    // A zero duration flips every frame instead of dividing by zero.
    const float ratio = duration > 0 ? _timer / duration : 1.0f;
    const float t = Clamp01(ratio);
    Owner().transform.localScale =
        _scalingUp ? Lerp(_initialScale, targetScale, t) : Lerp(targetScale, _initialScale, t);
    if (ratio >= 1) {
        _timer = 0;
        _scalingUp = !_scalingUp;
    }
}

}  // namespace tavrin
