#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace tavrin {

class GameObject;
class Scene;
struct Time;

// Base of every behaviour on a scene object. The scene calls the lifecycle steps; a component never
// calls them on itself.
class Component {
public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Owner() const { return *_owner; }
    Scene& GetScene() const;
    const Time& GetTime() const;

    // Lower runs first; ties keep hierarchy order.
    virtual int ExecutionOrder() const { return 0; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy and enabled, with the creation step done.
    bool IsActiveAndEnabled() const;

    // Routines run until they finish, StopRoutine, or the object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Named delayed calls on game time; they survive deactivation and end with the component.
    void Invoke(const std::string& name, double delaySeconds, std::function<void()> action);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;  // between OnEnable and OnDisable
    bool _destroyed = false;
};

}  // namespace tavrin
