#pragma once
#include <initializer_list>
#include <string_view>

namespace tavrin {

class Component;

struct SceneReference {
    std::string_view field;
    bool isSet;
};

// Called from a component's Start: logs one error for each reference the scene left unset, so a broken
// scene shows in the log before it misbehaves on screen (a win that shows coins it cannot credit).
void ReportMissingReferences(const Component& component, std::string_view type,
                             std::initializer_list<SceneReference> references);

}  // namespace tavrin
