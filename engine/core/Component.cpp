/*
 * Connects a component to its scene: routines, timers and time are reached through the owner and
 * keyed by this component. Enabling and disabling is decided here, with a flag that keeps OnEnable
 * and OnDisable in matched pairs. The owner must be set before most of these calls, as they go
 * through it unchecked.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace tavrin {

Component::~Component() = default;

Scene& Component::GetScene() const { return _owner->GetScene(); }
const Time& Component::GetTime() const { return _owner->GetScene().GetTime(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The wish is already stored above; without an awake component in an active hierarchy no
    // callback runs now.
    if (!_awoken || _destroyed || !_owner->ActiveInHierarchy()) return;
    if (enabled && !_onEnableCalled) {
        _onEnableCalled = true;
        OnEnable();
    } else if (!enabled && _onEnableCalled) {
        // Cleared before the callback, so IsActiveAndEnabled is already false inside OnDisable.
        _onEnableCalled = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return _awoken && _enabled && !_destroyed && _onEnableCalled && _owner->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) { return GetScene().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { GetScene().StopRoutine(this, id); }
void Component::StopAllRoutines() { GetScene().StopRoutinesOf(this); }

void Component::Invoke(const std::string& name, double delaySeconds, std::function<void()> action) {
    GetScene().AddTimer(*this, name, delaySeconds, std::move(action));
}
void Component::CancelInvoke(const std::string& name) { GetScene().CancelTimers(this, &name); }
void Component::CancelInvoke() { GetScene().CancelTimers(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return GetScene().HasTimer(this, name); }

}  // namespace tavrin
