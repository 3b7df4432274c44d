#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Affine2.h"

namespace tavrin {

// The portrait reference canvas every layout is computed in.
inline constexpr float CanvasWidthUnits = 1080;
inline constexpr float CanvasHeightUnits = 1920;

// Where an object sits: its rectangle in its own rect space (the space its children are placed in) and the
// map from that space to canvas units (origin bottom-left, y up).
struct Placement {
    Rect rect;
    Affine2 toCanvas;

    Vec2 PivotPoint(Vec2 pivot) const { return {rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y}; }
};

Placement CanvasRootPlacement();
// Anchored placement inside the parent, then the transform's offset, rotation (z) and scale about the pivot.
Placement PlaceChild(const Placement& parent, const GameObject& child);
// Placement computed from the object's canvas root down; objects outside any canvas use their top root.
Placement WorldPlacement(const GameObject& object);

// The rectangle relative to its pivot point: the space meshes and laid-out characters are expressed in.
Rect PivotLocalRect(const Rect& rect, Vec2 pivot);
// Map from pivot-local coordinates to canvas units.
Affine2 PivotLocalToCanvas(const Placement& placement, Vec2 pivot);
// Axis-aligned canvas bounds of a pivot-local rectangle.
Rect CanvasBounds(const Affine2& localToCanvas, const Rect& local);
Rect Intersect(const Rect& a, const Rect& b);
bool Overlaps(const Rect& a, const Rect& b);

// Canvas (y up) and input/draw-list (top-left origin, y down) coordinates.
constexpr Vec2 CanvasToScreen(Vec2 p) { return {p.x, CanvasHeightUnits - p.y}; }
constexpr Vec2 ScreenToCanvas(Vec2 p) { return {p.x, CanvasHeightUnits - p.y}; }

}  // namespace tavrin
