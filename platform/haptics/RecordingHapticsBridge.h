#pragma once
#include <string>
#include <vector>

#include "platform/haptics/HapticsBridge.h"

namespace tavrin {

// Test fake: records every call in order and can be told to fail.
class RecordingHapticsBridge final : public HapticsBridge {
public:
    static constexpr BridgeObject Activity = 42;

    struct Call {
        std::string method;
        BridgeArgument argument;
        bool operator==(const Call&) const = default;
    };

    bool failBind = false;
    bool failInit = false;  // "init" reports an error
    bool supported = true;  // answer of "isSupported"

    bool Bind(std::string_view className) override;
    bool CallVoid(const char* method, BridgeArgument argument) override;
    std::optional<bool> CallBool(const char* method) override;
    BridgeObject CurrentActivity() override;
    void ReleaseObject(BridgeObject object) override;

    std::vector<std::string> bindings;  // class names asked for
    std::vector<Call> calls;            // "init", "isSupported" and the feedback calls
    int activitiesHeld = 0;             // taken and not yet released
};

}  // namespace tavrin
