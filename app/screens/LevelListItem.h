#pragma once

namespace tavrin {

class GameObject;
class LevelManager;

// Builds one item view of the level list (the list's factory); the list binds it to rows as it scrolls.
GameObject& BuildLevelListItem(GameObject& parent, LevelManager& levelManager);

}  // namespace tavrin
