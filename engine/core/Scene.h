#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadExecutor.h"
#include "engine/core/Time.h"

namespace tavrin {

// Work the scene runs every frame after the components' updates and routines (tweens, layout, ...).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Tick(const Time& time) = 0;
};

class EngineContext;

// The one scene: owns root objects, drives the lifecycle and the frame.
class Scene {
public:
    // Keeps the engine context that is current now.
    explicit Scene(Clock& clock);
    Scene(Clock& clock, EngineContext& context);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }

    // Runs creation and enable for every active component in execution order.
    void Start();
    bool Started() const { return _started; }
    // One frame: time, queued main-thread work, Start, Update, routines, delayed calls, systems, LateUpdate,
    // then removal of destroyed objects.
    void Frame();

    // Disables and destroys the object's components now; the object leaves the tree at the end of the frame.
    void Destroy(GameObject& object);

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // A hierarchy path "A/B/C" from a root, or a name that is unique in the scene.
    GameObject* Find(std::string_view pathOrName) const;
    void ForEachObject(const std::function<void(GameObject&, int depth)>& visit) const;

    void AddSystem(FrameSystem& system) { _systems.push_back(&system); }
    void RemoveSystem(FrameSystem& system);

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Clock& GetClock() { return _clock; }
    MainThreadExecutor& Executor() { return _executor; }
    EngineContext& Context() const { return _context; }

private:
    friend class GameObject;
    friend class Component;

    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const Component* owner, RoutineId id);
    void StopRoutinesOf(const Component* owner);
    void RunRoutines();
    bool RoutineDue(const Routine::promise_type& p) const;
    void AddTimer(Component& owner, const std::string& name, double delaySeconds, std::function<void()> action);
    void CancelTimers(const Component* owner, const std::string* name);
    bool HasTimer(const Component* owner, const std::string& name) const;
    void RunTimers();

    void Activate(Component& component);
    void Deactivate(Component& component);
    void DestroyComponent(Component& component);  // creation (once) and enable, when the object is active
    void CollectActive(GameObject& object);
    void SortCollected();
    void RemoveDestroyed(std::vector<std::unique_ptr<GameObject>>& list);
    void UpdateTime();

    Clock& _clock;
    EngineContext& _context;
    Time _time;
    double _lastClockSeconds = 0;
    MainThreadExecutor _executor;
    bool _started = false;
    bool _pendingRemoval = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<FrameSystem*> _systems;
    struct Entry {
        Component* component;
        int order;
        size_t sequence;
    };
    std::vector<Entry> _frameList;  // reused every frame
    size_t _sequence = 0;

    struct RoutineSlot {
        const Component* owner;
        RoutineId id;
        Routine::Handle handle;
        uint64_t startFrame;
    };
    std::vector<RoutineSlot> _routines;
    RoutineId _nextRoutineId = 0;
    RoutineId _resumingId = 0;

    struct TimerSlot {
        const Component* owner;
        std::string name;
        double dueTime;
        std::function<void()> action;
    };
    std::vector<TimerSlot> _timers;
    bool _timersDirty = false;
};

}  // namespace tavrin
