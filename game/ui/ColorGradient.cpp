/*
 * Samples colour and alpha from two separate key lists. SetKeys sorts both, and the lookups rely
 * on that order: each deals with empty, single-key and out-of-range cases first, then blends the
 * two keys around t. Hash folds the keys into one number, so a change can be noticed by comparing
 * that number.
 */
#include "game/ui/ColorGradient.h"

#include <algorithm>
#include <bit>

namespace tavrin {
namespace {
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys with equal times keep the order they were given in and can form a hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Index of the first key after t, clamped to [1, size - 1]; needs at least two keys.
template <class Key>
size_t UpperKey(const std::vector<Key>& keys, float t) {
    // With times 0, 0.5 and 1, t = 0.6 moves i from 1 to 2, so the blend runs between keys 1 and
    // 2.
    size_t i = 1;
    while (i + 1 < keys.size() && keys[i].time < t) ++i;
    return i;
}

template <class Key>
float Between(const Key& a, const Key& b, float t) {
    const float span = b.time - a.time;
    // With a at 0.2 and b at 0.6, t = 0.3 gives 0.25. Without a span b counts in full, which
    // avoids dividing by zero.
    return span > 0 ? Clamp01((t - a.time) / span) : 1.0f;
}

constexpr uint32_t FnvOffset = 2166136261u;
constexpr uint32_t FnvPrime = 16777619u;

uint32_t Mix(uint32_t h, float v) {
    const uint32_t bits = std::bit_cast<uint32_t>(v == 0 ? 0.0f : v);  // -0 and +0 are the same key
    // FNV-1a, one byte at a time from the lowest, so the result does not depend on byte order in
    // memory.
    for (int shift = 0; shift < 32; shift += 8) h = (h ^ ((bits >> shift) & 0xFFu)) * FnvPrime;
    return h;
}
}  // namespace

ColorGradient::ColorGradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void ColorGradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    SortByTime(_colorKeys);
    SortByTime(_alphaKeys);
}

Color ColorGradient::Evaluate(float t) const {
    const Vec3 rgb = EvaluateRgb(t);
    return {rgb.x, rgb.y, rgb.z, EvaluateAlpha(t)};
}

Vec3 ColorGradient::EvaluateRgb(float t) const {
    auto rgb = [](const GradientColorKey& k) { return Vec3{k.color.r, k.color.g, k.color.b}; };
    if (_colorKeys.empty()) return {1, 1, 1};
    if (_colorKeys.size() == 1 || t <= _colorKeys.front().time) return rgb(_colorKeys.front());
    if (t >= _colorKeys.back().time) return rgb(_colorKeys.back());
    const size_t i = UpperKey(_colorKeys, t);
    return Lerp(rgb(_colorKeys[i - 1]), rgb(_colorKeys[i]), Between(_colorKeys[i - 1], _colorKeys[i], t));
}

float ColorGradient::EvaluateAlpha(float t) const {
    if (_alphaKeys.empty()) return 1;
    if (_alphaKeys.size() == 1 || t <= _alphaKeys.front().time) return _alphaKeys.front().alpha;
    if (t >= _alphaKeys.back().time) return _alphaKeys.back().alpha;
    const size_t i = UpperKey(_alphaKeys, t);
    return Lerp(_alphaKeys[i - 1].alpha, _alphaKeys[i].alpha, Between(_alphaKeys[i - 1], _alphaKeys[i], t));
}

int32_t ColorGradient::Hash() const {
    uint32_t h = FnvOffset;
    // The colour's own alpha is left out because EvaluateRgb does not read it.
    for (const GradientColorKey& k : _colorKeys)
        for (float v : {k.time, k.color.r, k.color.g, k.color.b}) h = Mix(h, v);
    h = Mix(h, -1.0f);  // keeps colour keys and alpha keys from trading places unnoticed
    for (const GradientAlphaKey& k : _alphaKeys)
        for (float v : {k.time, k.alpha}) h = Mix(h, v);
    return std::bit_cast<int32_t>(h);
}

}  // namespace tavrin
