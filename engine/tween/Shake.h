#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace tavrin {

// A shake is a chain of random offsets visited in equal steps, from zero back to zero.
struct ShakeShape {
    Vec3 strength{};
    int segments = 2;
    bool fallOff = true;  // offsets shrink linearly towards the end
    uint64_t seed = 0;
};

// frequency = swings per second; at least two steps so there is always one swing.
int ShakeSegments(float durationSeconds, float frequency);

// Offset at normalised time t: a pure function of the shape, exactly zero at t = 0 and t = 1.
Vec3 ShakeOffset(const ShakeShape& shape, float t);

// Seeds for new shakes; tests seed it to get the same offsets on every run.
class ShakeRandom {
public:
    explicit ShakeRandom(uint64_t seed = 0x5EED5EEDull) : _state(seed) {}
    void Seed(uint64_t seed) { _state = seed; }
    uint64_t Next();

private:
    uint64_t _state;
};

}  // namespace tavrin
