#pragma once
#include <string>

namespace tavrin {

class GameObject;

// The root of a full screen opened over home: the game's sky, opaque and taking every tap, so nothing
// under it shows through or answers.
GameObject& MakeScreenBackdrop(GameObject& parent, std::string name);

}  // namespace tavrin
