/*
 * Turns a component's list of named set-or-unset flags into one error line per unset entry, giving
 * type, field and object path; it only logs, so the caller carries on afterwards.
 */
#include "game/core/SceneReferences.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tavrin {

void ReportMissingReferences(const Component& component, std::string_view type,
                             std::initializer_list<SceneReference> references) {
    for (const SceneReference& reference : references) {
        if (reference.isSet) continue;
        Log::Error("Scene reference missing: " + std::string(type) + "." + std::string(reference.field) + " on " +
                   component.Owner().Path() + ".");
    }
}

}  // namespace tavrin
