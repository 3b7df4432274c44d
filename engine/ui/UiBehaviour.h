#pragma once
#include "engine/core/Component.h"

namespace tavrin {

// Base of the components the canvas reads while it walks the tree, so one cast per component tells it
// what it is looking at.
class UiBehaviour : public Component {
public:
    enum class Role { Graphic, Group, Mask, Canvas };
    virtual Role UiRole() const = 0;
};

}  // namespace tavrin
