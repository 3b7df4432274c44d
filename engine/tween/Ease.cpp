/*
 * Maps linear progress to eased progress with closed-form curves and no stored state.
 */
#include "engine/tween/Ease.h"

namespace tavrin {
namespace {

constexpr float BackOvershoot = 1.70158f;

// Four arcs of equal steepness that meet at 1: n equals d squared, so the first reaches 1 at t = 1
// / d, where the second starts with 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // Dips below 0 first: t = 0.5 gives about -0.088.
        case Ease::InBack: return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((BackOvershoot + 1) * u + BackOvershoot);
        }
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace tavrin
