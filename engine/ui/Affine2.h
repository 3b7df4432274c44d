#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace tavrin {

// 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 RotateScale(float degrees, Vec2 scale) {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, 0, 0};
    }

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // Maps a canvas point back; false when the map collapses (a zero scale).
    bool TryInvertPoint(Vec2 p, Vec2& out) const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return false;
        const float x = p.x - tx, y = p.y - ty;
        out = {(d * x - c * y) / det, (-b * x + a * y) / det};
        return true;
    }
};

}  // namespace tavrin
