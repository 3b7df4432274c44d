#pragma once
#include <functional>

namespace tavrin {

class GameObject;
class LevelManager;

// Builds one item view of the level list (the list's factory); the list binds it to rows as it scrolls.
// A tap calls startLevel with the row's level index.
GameObject& BuildLevelListItem(GameObject& parent, LevelManager& levelManager,
                               const std::function<void(int)>& startLevel);

}  // namespace tavrin
