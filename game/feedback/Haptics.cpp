#include "game/feedback/Haptics.h"

#include "platform/haptics/HapticsBridge.h"

namespace tavrin {
namespace {
// Hands the activity back to the bridge however the start-up step ends.
struct ActivityHandle {
    HapticsBridge& bridge;
    BridgeObject object;
    ~ActivityHandle() {
        if (object) bridge.ReleaseObject(object);
    }
};
}  // namespace

void Haptics::SetBridge(HapticsBridge* bridge) { _bridge = bridge; }

void Haptics::ResetForTests() {
    Enabled = true;
    _initialized = false;
    _isSupportedCached = false;
    _isSupported = false;
    _bound = false;
    _bridge = nullptr;
}

// Runs once; any failure leaves the module unsupported and is never retried.
void Haptics::Init() {
    if (_initialized) return;
    _initialized = true;
    bool started = false;
    try {
        started = StartPlugin();
    } catch (...) {
        started = false;  // a throwing bridge counts as a failed start
    }
    if (started) return;
    _isSupportedCached = true;
    _isSupported = false;
}

bool Haptics::StartPlugin() {
    if (!_bridge || !_bridge->Bind(AndroidClassName)) return false;
    _bound = true;
    ActivityHandle activity{*_bridge, _bridge->CurrentActivity()};
    if (!activity.object || !_bridge->CallVoid("init", activity.object)) return false;
    const std::optional<bool> supported = _bridge->CallBool("isSupported");
    if (!supported) return false;
    _isSupportedCached = true;
    _isSupported = *supported;
    return true;
}

bool Haptics::IsSupported() {
    if (!_isSupportedCached) Init();
    return _isSupported;
}

void Haptics::Impact(ImpactStyle style, float) { Send("impact", static_cast<int32_t>(style), true); }
void Haptics::Notification(NotificationType type) { Send("notification", static_cast<int32_t>(type), true); }
void Haptics::Selection() { Send("selection", 0, false); }
void Haptics::KeyboardTap() { Send("keyboardTap", 0, false); }

void Haptics::Prepare() {
    if (Enabled) IsSupported();
}

void Haptics::Send(const char* method, int32_t argument, bool hasArgument) {
    if (!Enabled || !IsSupported()) return;
    if (!_bound) Init();
    if (!_bound || !_bridge) return;
    _bridge->CallVoid(method, hasArgument ? BridgeArgument{argument} : BridgeArgument{});
}

}  // namespace tavrin
