/*
 * Turns a seed and a segment count into a repeatable offset by hashing, with no stored points.
 * ShakeOffset finds the segment that t falls in and blends its two end points, which Point derives
 * afresh on each call.
 */
#include "engine/tween/Shake.h"

#include <cmath>

namespace tavrin {
namespace {

uint64_t Mix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The top 24 bits divided by 2^24 fit a float exactly, so the result lies in [0, 1) and never
// rounds up to 1.
float Unit(uint64_t seed, uint64_t key) { return static_cast<float>(Mix64(seed ^ Mix64(key)) >> 40) / 16777216.0f; }

// Each axis swings to alternate sides, starting on a random side, with a random reach of 50 to 100 %.
float AxisPoint(const ShakeShape& s, int k, int axis) {
    const bool firstPositive = (Mix64(s.seed + static_cast<uint64_t>(axis)) & 1) != 0;
    const bool positive = firstPositive == (k % 2 == 1);
    const float reach = 0.5f + 0.5f * Unit(s.seed, static_cast<uint64_t>(k) * 3 + static_cast<uint64_t>(axis));
    const float decay = s.fallOff ? 1.0f - static_cast<float>(k) / static_cast<float>(s.segments) : 1.0f;
    return (positive ? reach : -reach) * decay;
}

Vec3 Point(const ShakeShape& s, int k) {
    if (k <= 0 || k >= s.segments) return {};
    return {s.strength.x * AxisPoint(s, k, 0), s.strength.y * AxisPoint(s, k, 1), s.strength.z * AxisPoint(s, k, 2)};
}

}  // namespace

int ShakeSegments(float durationSeconds, float frequency) {
    const double steps = static_cast<double>(durationSeconds) * static_cast<double>(frequency);
    if (!(steps > 2)) return 2;  // also catches NaN
    // 0.5 s at 10 per second gives 5 segments; the cap also keeps a huge or infinite product from
    // overflowing the int.
    return steps > 10000 ? 10000 : static_cast<int>(std::lround(steps));
}

Vec3 ShakeOffset(const ShakeShape& shape, float t) {
    if (!(t > 0) || t >= 1 || shape.segments < 1) return {};
    // With 5 segments, t = 0.5 gives x = 2.5 and k = 2, halfway between points 2 and 3.
    const float x = t * static_cast<float>(shape.segments);
    const int k = static_cast<int>(x);
    return Lerp(Point(shape, k), Point(shape, k + 1), x - static_cast<float>(k));
}

uint64_t ShakeRandom::Next() {
    _state += 0x9E3779B97F4A7C15ull;
    return Mix64(_state);
}

}  // namespace tavrin
