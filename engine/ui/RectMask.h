#pragma once
#include "engine/core/Component.h"

namespace tavrin {

// Clips the drawing and the hit testing of its object and every descendant to its rectangle (the
// axis-aligned canvas bounds when rotated). Nested masks intersect.
class RectMask : public Component {};

}  // namespace tavrin
