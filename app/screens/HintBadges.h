#pragma once
#include <string>

#include "engine/core/Math.h"

namespace tavrin {

class GameObject;
class HintGrantedAnimation;

// A pool of hint badges (icon and "+amount") that pop up above `target` and drop into it. `target` is
// the centre of what receives the hints, placed like any child of `parent`. The copies are named
// badgeName + "_Pooled_" + index.
HintGrantedAnimation& AddHintBadges(GameObject& parent, const std::string& badgeName, Vec2 anchor, Vec2 target);

}  // namespace tavrin
