#pragma once
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMesh.h"

namespace tavrin {

// Nine-slice border widths in sprite pixels.
struct SliceBorders {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

// Texture rectangle of a sprite as a quad uv rect: y is the v of the quad's bottom edge.
Rect QuadUv(const Sprite& sprite);
// The largest rectangle of the given aspect inside r, placed by the pivot.
Rect FitAspect(const Rect& r, float aspect, Vec2 pivot);

void AddSlicedSprite(UiMesh& mesh, const Rect& r, const Sprite& sprite, SliceBorders borders, float unitsPerPixel,
                     Color32 color);
// A rectangle with circular corners as one triangle fan around its centre.
void AddRoundedRect(UiMesh& mesh, const Rect& r, float radius, int cornerSegments, Color32 color);
// A blurred-looking shadow: the rounded shape, then a ring that fades to transparent over softness units.
void AddSoftShadow(UiMesh& mesh, const Rect& r, float radius, float softness, int cornerSegments, Color32 color);

}  // namespace tavrin
