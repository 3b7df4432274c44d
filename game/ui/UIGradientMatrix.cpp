#include "game/ui/UIGradientMatrix.h"

#include <cmath>

namespace tavrin {
namespace {
// One row of the map: projects onto a unit direction, then scales the rectangle's extent to [0, 1].
struct Row {
    float a, c, t;
};

Row ProjectionRow(const Rect& r, Vec2 dir) {
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    const float extent = std::fabs(dir.x) * r.width + std::fabs(dir.y) * r.height;
    if (extent <= 0) return {0, 0, 0};  // an empty rectangle sits at the gradient's start
    const float k = 1 / extent;
    return {dir.x * k, dir.y * k, 0.5f - (centre.x * dir.x + centre.y * dir.y) * k};
}
}  // namespace

Affine2 GradientSpaceMatrix(const Rect& localRect, float angleDegrees) {
    const float radians = angleDegrees * 3.14159265358979f / 180.0f;
    const Vec2 along{std::cos(radians), std::sin(radians)};
    const Row u = ProjectionRow(localRect, along);
    const Row v = ProjectionRow(localRect, {-along.y, along.x});
    return {u.a, v.a, u.c, v.c, u.t, v.t};
}

}  // namespace tavrin
