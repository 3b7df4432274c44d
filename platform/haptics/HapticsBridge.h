#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace tavrin {

// An object reference held by the bridge (a JNI global reference on Android); 0 is none.
using BridgeObject = std::uintptr_t;

// One argument of a static call: none, a 32-bit int, or an object reference of the bridge.
using BridgeArgument = std::variant<std::monostate, int32_t, BridgeObject>;

// Static calls on a named plug-in class. Errors never escape as exceptions: every call reports failure
// through its result, so a missing class or a throwing plug-in leaves the caller in charge.
class HapticsBridge {
public:
    virtual ~HapticsBridge() = default;

    // Binds the class by its dotted name; false when there is no such class.
    virtual bool Bind(std::string_view className) = 0;
    // Method names are plain literals, so they stay NUL-terminated for the native side.
    virtual bool CallVoid(const char* method, BridgeArgument argument = {}) = 0;
    // The method's answer, or none when the call failed.
    virtual std::optional<bool> CallBool(const char* method) = 0;

    // The app's current activity, to be released with ReleaseObject; 0 when unavailable.
    virtual BridgeObject CurrentActivity() = 0;
    virtual void ReleaseObject(BridgeObject object) = 0;
};

}  // namespace tavrin
