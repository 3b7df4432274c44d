#pragma once
#include "platform/haptics/HapticsBridge.h"

namespace tavrin {

// The desktop has no plug-in class: binding fails, so the haptics module reports unsupported.
class DesktopHapticsBridge final : public HapticsBridge {
public:
    bool Bind(std::string_view) override { return false; }
    bool CallVoid(const char*, BridgeArgument) override { return false; }
    std::optional<bool> CallBool(const char*) override { return std::nullopt; }
    BridgeObject CurrentActivity() override { return 0; }
    void ReleaseObject(BridgeObject) override {}
};

}  // namespace tavrin
