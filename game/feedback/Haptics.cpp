/*
 * Sends vibration requests to the platform through a bridge kept in the engine context. The first
 * request or Prepare starts the plug-in if Init has not run yet, and the outcome is cached in
 * static flags that every later request checks.
 */
#include "game/feedback/Haptics.h"

#include "engine/core/EngineContext.h"
#include "platform/haptics/HapticsBridge.h"

namespace tavrin {
namespace {
// Hands the activity back to the bridge however the start-up step ends.
struct ActivityHandle {
    HapticsBridge& bridge;
    BridgeObject object;
    // Runs on each return from StartPlugin and also when a bridge call throws.
    ~ActivityHandle() {
        if (object) bridge.ReleaseObject(object);
    }
};
}  // namespace

void Haptics::SetBridge(HapticsBridge* bridge) { EngineContext::Current().Provide(bridge); }

HapticsBridge* Haptics::Bridge() { return EngineContext::Current().Find<HapticsBridge>(); }

void Haptics::ResetForTests() {
    Enabled = true;
    _initialized = false;
    _isSupportedCached = false;
    _isSupported = false;
    _bound = false;
    SetBridge(nullptr);
}

// Runs once; any failure leaves the module unsupported and is never retried.
void Haptics::Init() {
    if (_initialized) return;
    // Set before the attempt, so that a failed or throwing start also counts as the one try.
    _initialized = true;
    bool started = false;
    try {
        started = StartPlugin();
    } catch (...) {
        started = false;  // a throwing bridge counts as a failed start
    }
    if (started) return;
    // Caching the failure as an answer makes IsSupported return false without calling Init again.
    _isSupportedCached = true;
    _isSupported = false;
}

bool Haptics::StartPlugin() {
    HapticsBridge* bridge = Bridge();
    if (!bridge || !bridge->Bind(AndroidClassName)) return false;
    _bound = true;
    ActivityHandle activity{*bridge, bridge->CurrentActivity()};
    if (!activity.object || !bridge->CallVoid("init", activity.object)) return false;
    const std::optional<bool> supported = bridge->CallBool("isSupported");
    if (!supported) return false;
    _isSupportedCached = true;
    _isSupported = *supported;
    // True means the plug-in started and answered, even if the answer was that vibration is
    // unsupported.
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
    // The player's switch is tested first, so requests made while it is off do not start the
    // plug-in.
    if (!Enabled || !IsSupported()) return;
    if (!_bound) Init();
    // The bridge is looked up for each request, so one removed from the context is noticed and the
    // request dropped.
    HapticsBridge* bridge = Bridge();
    if (!_bound || !bridge) return;
    bridge->CallVoid(method, hasArgument ? BridgeArgument{argument} : BridgeArgument{});
}

}  // namespace tavrin
