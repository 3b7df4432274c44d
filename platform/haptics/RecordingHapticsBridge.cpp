/*
 * Answers each call from the flags a test sets and logs the calls made, so their order and
 * arguments can be compared afterwards.
 */
#include "platform/haptics/RecordingHapticsBridge.h"

namespace tavrin {

bool RecordingHapticsBridge::Bind(std::string_view className) {
    bindings.emplace_back(className);
    return !failBind;
}

bool RecordingHapticsBridge::CallVoid(const char* method, BridgeArgument argument) {
    // Logged before the result is decided, so an init told to fail still appears in the list.
    calls.push_back({method, argument});
    return !(failInit && std::string_view(method) == "init");
}

std::optional<bool> RecordingHapticsBridge::CallBool(const char* method) {
    calls.push_back({method, {}});
    return supported;
}

BridgeObject RecordingHapticsBridge::CurrentActivity() {
    ++activitiesHeld;
    return Activity;
}

void RecordingHapticsBridge::ReleaseObject(BridgeObject object) {
    if (object == Activity) --activitiesHeld;
}

}  // namespace tavrin
