#pragma once
#include <string>

#include "engine/core/Math.h"

namespace tavrin {

class GameObject;
class Slider;

// A rounded read-only bar: a dark track with a fill from the left; drags pass to a scroll view around it.
Slider& MakeProgressBar(GameObject& parent, std::string name, Color fill, float heightUnits);

}  // namespace tavrin
