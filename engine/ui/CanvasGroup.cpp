/*
 * Decides whether an object accepts interaction by checking the enabled groups from it upwards.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace tavrin {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled()) continue;
        if (!group->interactable) return false;
        // Tested after interactable, so a group that ignores its parents can still block.
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace tavrin
