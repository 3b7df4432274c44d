/*
 * Computes where rectangles land on the canvas, and the bounds, intersection and overlap of
 * rectangles. PlaceChild is the single step from parent to child, and WorldPlacement repeats it
 * from the canvas root down to one object. Rotation and scale go into toCanvas and leave rect
 * untouched, so descendants are anchored in unrotated space and inherit the transform through the
 * matrix.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <array>

#include "engine/ui/UiCanvas.h"

namespace tavrin {
namespace {
constexpr size_t MaxDepth = 64;

bool IsCanvasRoot(const GameObject& o) { return o.Parent() == nullptr || o.GetComponent<UiCanvas>() != nullptr; }
}  // namespace

Placement CanvasRootPlacement() { return {{0, 0, CanvasWidthUnits, CanvasHeightUnits}, {}}; }

Placement PlaceChild(const Placement& parent, const GameObject& child) {
    Placement out;
    out.rect = child.rect.Place(parent.rect);
    const Vec2 pivot = out.PivotPoint(child.rect.pivot);
    const Vec3& offset = child.transform.localPosition;
    const Vec3& scale = child.transform.localScale;
    // Applied right to left: the pivot moves to the origin, scale and rotation act there, then it
    // moves back plus the offset. With pivot (100, 50), scale 2 and no offset, (110, 50) becomes
    // (10, 0), (20, 0), then (120, 50).
    const Affine2 local = Affine2::Translate(pivot + Vec2{offset.x, offset.y}) *
                          Affine2::RotateScale(child.transform.localEulerAngles.z, {scale.x, scale.y}) *
                          Affine2::Translate({-pivot.x, -pivot.y});
    out.toCanvas = parent.toCanvas * local;
    return out;
}

Placement WorldPlacement(const GameObject& object) {
    std::array<const GameObject*, MaxDepth> chain{};
    size_t n = 0;
    const GameObject* o = &object;
    // The root is not collected, so its own rect and transform are ignored. IsCanvasRoot is true
    // for a parentless object, which keeps o from becoming null.
    while (n < MaxDepth && !IsCanvasRoot(*o)) {
        chain[n++] = o;
        o = o->Parent();
    }
    Placement p = CanvasRootPlacement();
    while (n > 0) p = PlaceChild(p, *chain[--n]);
    return p;
}

Rect PivotLocalRect(const Rect& rect, Vec2 pivot) {
    return {-rect.width * pivot.x, -rect.height * pivot.y, rect.width, rect.height};
}

Affine2 PivotLocalToCanvas(const Placement& placement, Vec2 pivot) {
    return placement.toCanvas * Affine2::Translate(placement.PivotPoint(pivot));
}

Rect CanvasBounds(const Affine2& m, const Rect& r) {
    // All four corners are needed because a rotation can make any of them the extreme one.
    const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.XMax(), r.y}), m.Apply({r.x, r.YMax()}),
                       m.Apply({r.XMax(), r.YMax()})};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Disjoint inputs give size zero, not a negative one: spans 0..10 and 20..30 give x 20, width
    // 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    // Inclusive comparisons: rectangles that only share an edge count as overlapping.
    return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

}  // namespace tavrin
