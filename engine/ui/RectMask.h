#pragma once
#include "engine/ui/UiBehaviour.h"

namespace tavrin {

// Clips the drawing and the hit testing of its object and every descendant to its rectangle (the
// axis-aligned canvas bounds when rotated). Nested masks intersect.
class RectMask : public UiBehaviour {
public:
    Role UiRole() const override { return Role::Mask; }
};

}  // namespace tavrin
