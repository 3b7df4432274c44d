#pragma once
#include "engine/ui/UiBehaviour.h"

namespace tavrin {

class GameObject;

// Alpha and input switches for an object and everything below it. Alphas multiply down the tree;
// a non-interactable group still catches the pointer (nothing behind it reacts) but its objects get no
// pointer events; a group that does not block raycasts lets the pointer through to what lies behind.
class CanvasGroup : public UiBehaviour {
public:
    Role UiRole() const override { return Role::Group; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups above an object (itself included) let it take input.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace tavrin
