#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace tavrin {

class GameObject;
class Image;
class Text;

// The game's sky filling its parent: opaque and taking every tap, so nothing under a full screen shows
// through or answers. Screens add their own glow over it.
Image& MakeSky(GameObject& parent, std::string name);

// The root of a full screen opened over home: the sky with a soft light at the top and a warm one below.
GameObject& MakeScreenBackdrop(GameObject& parent, std::string name);

// A full screen's localised gold title, centred at `position` below the top edge, shrinking to minSize.
Text& MakeScreenTitle(GameObject& screen, std::string_view key, Vec2 position, Vec2 size, float minSize);

}  // namespace tavrin
