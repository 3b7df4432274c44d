#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"

namespace tavrin {

// The 2x3 map from a mesh's pivot-local space into gradient space for a rectangle and an angle (degrees,
// counter-clockwise from the +x axis): x becomes the position along the gradient, 0 at the rectangle's
// first corner in that direction and 1 at its last; y runs across it the same way.
Affine2 GradientSpaceMatrix(const Rect& localRect, float angleDegrees);

}  // namespace tavrin
