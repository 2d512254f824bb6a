/** @file obstacle_control.h An obstacle on the road, knocked over once by a race car. */
#pragma once

#include <memory>

#include "car/drive/car_collision.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "race/track/i_traffic_collision.h"
#include "race/track/obstacles_data.h"

namespace Trajectories {
class Trajectory;
}
namespace engine {
class Animator;
class GameObject;
struct Transform;
}

/// On the root of an obstacle's template, beside its animator and its collider tagged
/// "Obstacles" (the object a race car's collider touches).
class ObstacleControl : public engine::Component, public ITrafficCollision, public IObstacleControl {
public:
    static constexpr const char* kState = "state";

    void Init(const ObstaclePoint& point);
    /// Standing at its place again, on its own parent, in animator "state" 0, its collider
    /// hittable.
    void Reset();

    bool isCrashed() const override { return isActivated; }
    void setCrashed(bool crashed) override { isActivated = crashed; }
    /// Back under its own parent, animator "state" 0, inactive.
    void Deactivate() override;
    /// Rides on `parent` (the car that hit it) in crash `state`; its first collider is disabled,
    /// so it is hit only once.
    void Crash(int state, engine::GameObject& parent) override;
    /// A race car's collider: the same crash, on the car whose transform it hands in.
    void Crash(int state, engine::Transform& car) override;
    /// The damage class the hitting car pays: 1 to 3 (4 for a ramp, which costs nothing).
    int ObstacleType() const override { return static_cast<int>(data.type) + 1; }
    /// True while it rides on a car that hit it.
    bool IsCarried() const;

    ObstaclePoint data;
    bool isActivated = false;
    engine::Animator* animator = nullptr;
    std::shared_ptr<Trajectories::Trajectory> trajectory;
    engine::Handle<engine::GameObject> parent;

protected:
    void Awake() override;
    void OnDestroy() override;
};
