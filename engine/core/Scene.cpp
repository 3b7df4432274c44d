/*
 * Owns the object tree and drives the components' lifecycle and the steps of each frame. Each pass
 * gathers the live components of active objects into a flat list, sorts it by execution order and
 * calls them from there. Destruction has two stages: objects are marked at once, but their memory
 * is kept until the end of the frame, so the raw pointers in the list stay valid meanwhile. Time
 * is advanced once per frame, before any component runs.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/EngineContext.h"

namespace tavrin {

Scene::Scene(Clock& clock) : Scene(clock, EngineContext::Current()) {}

Scene::Scene(Clock& clock, EngineContext& context) : _clock(clock), _context(context) {
    // The first frame's delta is measured from here; starting at 0 would count all the time the
    // clock had run before.
    _lastClockSeconds = clock.NowSeconds();
}

Scene::~Scene() {
    for (auto& root : _roots) root->MarkDestroyed();
    // Slots hold raw coroutine handles, which do not free their frames by themselves.
    for (auto& slot : _routines)
        if (slot.handle) slot.handle.destroy();
    _routines.clear();
    _timers.clear();
    _roots.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name), parent);
    // The object lives on the heap, so this reference stays valid when the owning vector grows.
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

// An inactive or destroyed object hides its whole subtree. The sequence number records tree order:
// an object's components come before those of its children.
void Scene::CollectActive(GameObject& object) {
    if (!object._activeSelf || object._destroyed) return;
    for (auto& c : object._components)
        if (!c->_destroyed) _frameList.push_back({c.get(), c->ExecutionOrder(), _sequence++});
    for (auto& child : object._children) CollectActive(*child);
}

// std::sort is not stable, so the sequence breaks ties. Components with orders 0, -5, 0 run as the
// -5 one first, then the two 0s in tree order.
void Scene::SortCollected() {
    std::sort(_frameList.begin(), _frameList.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    _sequence = 0;
}

// The flags are set before the callbacks, so a nested activation cannot run Awake or OnEnable
// twice. Awake may destroy the component, hence the second check. A disabled component still gets
// Awake, but OnEnable waits until it is enabled.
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

// Routines end here, while pending timers are kept and still fire; only DestroyComponent cancels
// both.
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
    // OnDestroy is paired with Awake: a component that never awoke is dropped without it. By the
    // time it runs, the component's routines and timers are already stopped.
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
    // A clock that steps backwards gives a frame of zero length, so game time never runs back
    // because of it.
    if (delta < 0) delta = 0;
    _lastClockSeconds = now;
    _time.unscaledDeltaTime = delta;
    // With timeScale 0.5, a real step of 0.02 s adds 0.01 s to game time and 0.02 s to
    // realtimeSinceStartup.
    _time.deltaTime = delta * _time.timeScale;
    _time.realtimeSinceStartup += delta;
    _time.time += _time.deltaTime;
    ++_time.frameCount;
}

void Scene::Frame() {
    if (!_started) Start();
    UpdateTime();
    // Runs before the collection below, so objects created by posted work already take part in
    // this frame.
    _executor.Drain();

    _frameList.clear();
    for (size_t i = 0; i < _roots.size(); ++i) CollectActive(*_roots[i]);
    SortCollected();

    // Start runs for the whole list before the first Update, so an Update can rely on what other
    // listed components set up in Start. Components created from here on are picked up next frame.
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
    // State is tested again before each call because any earlier callback may have disabled the
    // component.
    for (size_t i = 0; i < _frameList.size(); ++i) {
        Component& c = *_frameList[i].component;
        if (c.IsActiveAndEnabled() && c._started) c.LateUpdate();
    }
    if (_pendingRemoval) {
        _pendingRemoval = false;
        RemoveDestroyed(_roots);
    }
}

// Erasing an object frees its whole subtree, so only the survivors' children need a visit.
void Scene::RemoveDestroyed(std::vector<std::unique_ptr<GameObject>>& list) {
    std::erase_if(list, [](const auto& o) { return o->_destroyed; });
    for (auto& o : list) RemoveDestroyed(o->_children);
}

void Scene::SendApplicationPause(bool paused) {
    _frameList.clear();
    for (size_t i = 0; i < _roots.size(); ++i) CollectActive(*_roots[i]);
    SortCollected();
    // Iterates over a copy, so a callback that causes another collection cannot change the list
    // being walked.
    const std::vector<Entry> list = _frameList;
    for (const Entry& e : list)
        if (e.component->IsActiveAndEnabled()) e.component->OnApplicationPause(paused);
}

// Unlike the pause message, this also reaches disabled components, as long as they have awoken and
// their object is active.
void Scene::SendApplicationQuit() {
    _frameList.clear();
    for (size_t i = 0; i < _roots.size(); ++i) CollectActive(*_roots[i]);
    SortCollected();
    const std::vector<Entry> list = _frameList;
    for (const Entry& e : list)
        if (e.component->_awoken && !e.component->_destroyed) e.component->OnApplicationQuit();
}

// A key matches a full path or the trailing segments of one: "Button" finds "Menu/Button" but not
// "Menu/BigButton". Two partial matches without an exact one are ambiguous and give null.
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
        // Indexing with a fresh size check lets the visitor add children during the walk;
        // iterators would be invalidated.
        for (size_t i = 0; i < o._children.size(); ++i) walk(*o._children[i], depth + 1);
    };
    for (size_t i = 0; i < _roots.size(); ++i) walk(*_roots[i], 0);
}

void Scene::RemoveSystem(FrameSystem& system) { std::erase(_systems, &system); }

}  // namespace tavrin
