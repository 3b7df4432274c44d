/*
 * Gives scrolling its motion with two stateless formulas: a spring step whose speed the caller
 * keeps between calls, and a stretch that stiffens with distance.
 */
#include "engine/ui/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace tavrin {

float SpringTowards(float current, float target, float& velocity, float smoothTimeSeconds, float dt) {
    const float omega = 2.0f / std::max(0.0001f, smoothTimeSeconds);
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);  // e^-x, close enough
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    if ((target > current) == (next > target)) {  // passed the target: stop on it
        next = target;
        velocity = 0;
    }
    return next;
}

float RubberBand(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // A pull of 100 in a view of 400 gives 1 - 1 / 1.1375, about 0.121, so about 48 units show.
    const float shown = (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretch < 0 ? -shown : shown;
}

}  // namespace tavrin
