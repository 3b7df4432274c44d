#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace tavrin {

struct GradientColorKey {
    Color color;  // alpha ignored: alpha comes from the alpha keys
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// Colour keys and alpha keys along [0, 1], blended linearly between neighbours and held past the ends.
class ColorGradient {
public:
    ColorGradient() = default;
    ColorGradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    // Keys are kept sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }

    // White and opaque where there are no keys.
    Color Evaluate(float t) const;
    // Changes whenever a key changes.
    int32_t Hash() const;

private:
    Vec3 EvaluateRgb(float t) const;
    float EvaluateAlpha(float t) const;

    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace tavrin
