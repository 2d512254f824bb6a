/** @file component.h Behaviour attached to a scene object, called back by the engine's frame loop. */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {

class GameObject;

/// Identifies a started routine so it can be stopped early.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

/// Callbacks run in this order: Awake and OnEnable when the object becomes live and active,
/// Start before the first frame update, then per frame FixedUpdate (per physics step), Update,
/// routines and LateUpdate; OnDisable and OnDestroy at the end of the frame of a Destroy.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Enabled and on an object active in its hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    /// Starts a routine owned by this component; its first step runs inside this call.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <typename T = Component>
    Handle<T> GetHandle() {
        return Handle<T>(std::weak_ptr<T>(std::static_pointer_cast<T>(shared_from_this())));
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
};

}  // namespace engine
