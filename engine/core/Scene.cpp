#include "engine/core/Scene.h"

#include <algorithm>

namespace tavrin {
namespace {
constexpr double TimeEpsilon = 1e-9;  // frame times are sums of 1/60 steps
}

Scene::Scene(Clock& clock) : _clock(clock) { _lastClockSeconds = clock.NowSeconds(); }

Scene::~Scene() {
    for (auto& root : _roots) root->MarkDestroyed();
    for (auto& slot : _routines)
        if (slot.handle) slot.handle.destroy();
    _routines.clear();
    _timers.clear();
    _roots.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name), parent);
    GameObject& ref = *object;
    (parent ? parent->_children : _roots).push_back(std::move(object));
    return ref;
}

void Scene::Start() {
    if (_started) return;
    _started = true;
    _frameList.clear();
    for (size_t i = 0; i < _roots.size(); ++i) CollectActive(*_roots[i]);
    SortCollected();
    // Copy: creation steps may create objects and components, which activate themselves at once.
    const std::vector<Entry> order = _frameList;
    for (const Entry& e : order) Activate(*e.component);
}

void Scene::CollectActive(GameObject& object) {
    if (!object._activeSelf || object._destroyed) return;
    for (auto& c : object._components)
        if (!c->_destroyed) _frameList.push_back({c.get(), c->ExecutionOrder(), _sequence++});
    for (auto& child : object._children) CollectActive(*child);
}

void Scene::SortCollected() {
    std::sort(_frameList.begin(), _frameList.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    _sequence = 0;
}

void Scene::Activate(Component& c) {
    if (c._destroyed) return;
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
        if (c._destroyed) return;
    }
    if (c._enabled && !c._onEnableCalled && c._owner->ActiveInHierarchy()) {
        c._onEnableCalled = true;
        c.OnEnable();
    }
}

void Scene::Deactivate(Component& c) {
    StopRoutinesOf(&c);
    if (!c._onEnableCalled) return;
    c._onEnableCalled = false;
    c.OnDisable();
}

void Scene::DestroyComponent(Component& c) {
    if (c._destroyed) return;
    if (c._onEnableCalled) {
        c._onEnableCalled = false;
        c.OnDisable();
    }
    const bool awoken = c._awoken;
    c._destroyed = true;
    StopRoutinesOf(&c);
    CancelTimers(&c, nullptr);
    if (awoken) c.OnDestroy();
}

void Scene::Destroy(GameObject& object) {
    if (object._destroyed) return;
    object.MarkDestroyed();
    _pendingRemoval = true;
}

void Scene::UpdateTime() {
    const double now = _clock.NowSeconds();
    double delta = now - _lastClockSeconds;
    if (delta < 0) delta = 0;
    _lastClockSeconds = now;
    _time.unscaledDeltaTime = delta;
    _time.deltaTime = delta * _time.timeScale;
    _time.realtimeSinceStartup += delta;
    _time.time += _time.deltaTime;
    ++_time.frameCount;
}

void Scene::Frame() {
    if (!_started) Start();
    UpdateTime();
    _executor.Drain();

    _frameList.clear();
    for (size_t i = 0; i < _roots.size(); ++i) CollectActive(*_roots[i]);
    SortCollected();

    for (size_t i = 0; i < _frameList.size(); ++i) {
        Component& c = *_frameList[i].component;
        if (c.IsActiveAndEnabled() && !c._started) {
            c._started = true;
            c.Start();
        }
    }
    for (size_t i = 0; i < _frameList.size(); ++i) {
        Component& c = *_frameList[i].component;
        if (c.IsActiveAndEnabled() && c._started) c.Update();
    }
    RunRoutines();
    RunTimers();
    for (FrameSystem* system : _systems) system->Tick(_time);
    for (size_t i = 0; i < _frameList.size(); ++i) {
        Component& c = *_frameList[i].component;
        if (c.IsActiveAndEnabled() && c._started) c.LateUpdate();
    }
    if (_pendingRemoval) {
        _pendingRemoval = false;
        RemoveDestroyed(_roots);
    }
}

void Scene::RemoveDestroyed(std::vector<std::unique_ptr<GameObject>>& list) {
    std::erase_if(list, [](const auto& o) { return o->_destroyed; });
    for (auto& o : list) RemoveDestroyed(o->_children);
}

void Scene::SendApplicationPause(bool paused) {
    _frameList.clear();
    for (size_t i = 0; i < _roots.size(); ++i) CollectActive(*_roots[i]);
    SortCollected();
    const std::vector<Entry> list = _frameList;
    for (const Entry& e : list)
        if (e.component->IsActiveAndEnabled()) e.component->OnApplicationPause(paused);
}

void Scene::SendApplicationQuit() {
    _frameList.clear();
    for (size_t i = 0; i < _roots.size(); ++i) CollectActive(*_roots[i]);
    SortCollected();
    const std::vector<Entry> list = _frameList;
    for (const Entry& e : list)
        if (e.component->_awoken && !e.component->_destroyed) e.component->OnApplicationQuit();
}

GameObject* Scene::Find(std::string_view key) const {
    GameObject* found = nullptr;
    int matches = 0;
    ForEachObject([&](GameObject& o, int) {
        if (o._destroyed) return;
        const std::string path = o.Path();
        if (path == key) {
            found = &o;
            matches = 1000;  // an exact path always wins
            return;
        }
        if (matches >= 1000) return;
        const bool suffix = path.size() > key.size() && path.compare(path.size() - key.size(), key.size(), key) == 0 &&
                            path[path.size() - key.size() - 1] == '/';
        if (suffix) {
            found = &o;
            ++matches;
        }
    });
    return matches == 1 || matches >= 1000 ? found : nullptr;
}

void Scene::ForEachObject(const std::function<void(GameObject&, int)>& visit) const {
    std::function<void(GameObject&, int)> walk = [&](GameObject& o, int depth) {
        visit(o, depth);
        for (size_t i = 0; i < o._children.size(); ++i) walk(*o._children[i], depth + 1);
    };
    for (size_t i = 0; i < _roots.size(); ++i) walk(*_roots[i], 0);
}

void Scene::RemoveSystem(FrameSystem& system) { std::erase(_systems, &system); }

// ---- routines ----

RoutineId Scene::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    h.promise().time = &_time;
    const RoutineId id = ++_nextRoutineId;
    const RoutineId outer = _resumingId;
    _resumingId = id;
    h.resume();  // runs up to its first wait, as a routine started by hand would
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
        case Routine::WaitKind::None: return static_cast<double>(_time.frameCount) > p.until;
    }
    return true;
}

void Scene::RunRoutines() {
    for (size_t i = 0; i < _routines.size(); ++i) {
        if (!_routines[i].handle || !_routines[i].owner) continue;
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

// ---- named delayed calls ----

void Scene::AddTimer(Component& owner, const std::string& name, double delaySeconds, std::function<void()> action) {
    _timers.push_back({&owner, name, _time.time + delaySeconds, std::move(action)});
}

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
