#pragma once
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace tavrin {

// Up to four float channels: the one shape every tweened type (float, Vec2, Vec3, Color) goes through.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                    std::is_same_v<T, Color>;

constexpr TweenValue ToTweenValue(float f) { return {{f, 0, 0, 0}}; }
constexpr TweenValue ToTweenValue(Vec2 p) { return {{p.x, p.y, 0, 0}}; }
constexpr TweenValue ToTweenValue(Vec3 p) { return {{p.x, p.y, p.z, 0}}; }
constexpr TweenValue ToTweenValue(Color c) { return {{c.r, c.g, c.b, c.a}}; }

template <Tweenable T>
constexpr T FromTweenValue(const TweenValue& t) {
    if constexpr (std::is_same_v<T, float>) return t.v[0];
    else if constexpr (std::is_same_v<T, Vec2>) return Vec2{t.v[0], t.v[1]};
    else if constexpr (std::is_same_v<T, Vec3>) return Vec3{t.v[0], t.v[1], t.v[2]};
    else return Color{t.v[0], t.v[1], t.v[2], t.v[3]};
}

// Exact at both ends (a + (b - a) * 1 can miss b by a rounding step).
constexpr TweenValue Mix(const TweenValue& a, const TweenValue& b, float k) {
    TweenValue out;
    for (int i = 0; i < 4; ++i) out.v[i] = (1 - k) * a.v[i] + k * b.v[i];
    return out;
}

// The value of a tween from `start` to `end` at normalised time t.
template <Tweenable T>
T Interpolate(T start, T end, Ease ease, float t) {
    return FromTweenValue<T>(Mix(ToTweenValue(start), ToTweenValue(end), EaseValue(ease, t)));
}

}  // namespace tavrin
