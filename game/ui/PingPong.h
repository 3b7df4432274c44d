#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace tavrin {

// 0 -> 1 -> 0 along a sine of game time; speed in radians per second.
inline float PingPongT(double gameSeconds, float speed) {
    return Clamp01(static_cast<float>((std::sin(gameSeconds * speed) + 1.0) / 2.0));
}

}  // namespace tavrin
