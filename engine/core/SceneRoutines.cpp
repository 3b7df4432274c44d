/*
 * Starts, resumes and stops coroutine routines, and runs named delayed calls. A routine runs to
 * its first wait inside StartRoutine and is resumed later by RunRoutines when its stored deadline
 * has passed. Both lists can change while they are being walked, so stopping or cancelling only
 * marks a slot, and marked slots are erased after the loops. _resumingId names the routine now
 * executing, whose frame must not be destroyed until it suspends.
 */
#include "engine/core/Scene.h"

// The scene's timed work: coroutine routines and named delayed calls, both owned by components.
namespace tavrin {
namespace {
// Summed steps can land just below a deadline; without this margin a one-second wait could end a
// frame late.
constexpr double TimeEpsilon = 1e-9;  // frame times are sums of 1/60 steps
}

// Takes over the coroutine frame. Ids begin at 1, so 0 means there was nothing to start. A routine
// that finishes without waiting still gets an id but is never listed.
RoutineId Scene::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    h.promise().time = &_time;
    const RoutineId id = ++_nextRoutineId;
    const RoutineId outer = _resumingId;
    _resumingId = id;
    h.resume();  // runs up to its first wait, as a routine started by hand would
    // Restores the caller's id, since a routine may start another one and is itself still running
    // afterwards.
    _resumingId = outer;
    if (h.done()) {
        h.destroy();
        return id;
    }
    _routines.push_back({&owner, id, h, _time.frameCount});
    return id;
}

void Scene::StopRoutine(const Component* owner, RoutineId id) {
    for (auto& slot : _routines) {
        if (slot.owner != owner || slot.id != id || !slot.handle) continue;
        if (slot.id != _resumingId) slot.handle.destroy();
        else slot.owner = nullptr;  // destroyed once it suspends
        slot.handle = slot.id == _resumingId ? slot.handle : Routine::Handle{};
    }
}

void Scene::StopRoutinesOf(const Component* owner) {
    for (auto& slot : _routines) {
        if (slot.owner != owner || !slot.handle) continue;
        // The running routine may stop itself or its own component. Clearing the owner leaves the
        // frame intact, and RunRoutines destroys it after the resume returns.
        if (slot.id == _resumingId) {
            slot.owner = nullptr;
            continue;
        }
        slot.handle.destroy();
        slot.handle = {};
    }
}

bool Scene::RoutineDue(const Routine::promise_type& p) const {
    switch (p.wait) {
        case Routine::WaitKind::GameSeconds: return _time.time + TimeEpsilon >= p.until;
        case Routine::WaitKind::RealSeconds: return _time.realtimeSinceStartup + TimeEpsilon >= p.until;
        case Routine::WaitKind::NextFrame:
        // A NextFrame wait made in frame 10 stores 10 and is due from frame 11.
        case Routine::WaitKind::None: return static_cast<double>(_time.frameCount) > p.until;
    }
    return true;
}

void Scene::RunRoutines() {
    for (size_t i = 0; i < _routines.size(); ++i) {
        if (!_routines[i].handle || !_routines[i].owner) continue;
        // Without this, a routine started in Update with a zero-second wait would resume in the
        // same frame.
        if (_routines[i].startFrame == _time.frameCount) continue;  // started during this frame
        Routine::Handle h = _routines[i].handle;
        if (!RoutineDue(h.promise())) continue;
        _resumingId = _routines[i].id;
        h.resume();
        _resumingId = 0;
        auto& slot = _routines[i];  // the list may have grown during the resume
        if (h.done() || !slot.owner) {
            h.destroy();
            slot.handle = {};
        }
    }
    std::erase_if(_routines, [](const RoutineSlot& s) { return !s.handle; });
}

// The due time is in game time, so a timeScale of 0 holds delayed calls back.
void Scene::AddTimer(Component& owner, const std::string& name, double delaySeconds, std::function<void()> action) {
    _timers.push_back({&owner, name, _time.time + delaySeconds, std::move(action)});
}

// A null name cancels all of the owner's timers.
void Scene::CancelTimers(const Component* owner, const std::string* name) {
    for (auto& t : _timers)
        if (t.owner == owner && (!name || t.name == *name)) {
            t.owner = nullptr;
            _timersDirty = true;
        }
}

bool Scene::HasTimer(const Component* owner, const std::string& name) const {
    for (const auto& t : _timers)
        if (t.owner == owner && t.name == name) return true;
    return false;
}

void Scene::RunTimers() {
    for (size_t i = 0; i < _timers.size(); ++i) {
        if (!_timers[i].owner || _time.time + TimeEpsilon < _timers[i].dueTime) continue;
        // The action is moved out and the slot released before the call, so the action may
        // schedule the same name again and the list may grow under it. A zero-delay timer added
        // there still runs in this pass, because the loop reads the size anew.
        std::function<void()> action = std::move(_timers[i].action);
        _timers[i].owner = nullptr;
        _timersDirty = true;
        action();
    }
    if (_timersDirty) {
        std::erase_if(_timers, [](const TimerSlot& t) { return !t.owner; });
        _timersDirty = false;
    }
}

}  // namespace tavrin
