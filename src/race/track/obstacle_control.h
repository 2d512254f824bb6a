/** @file obstacle_control.h An obstacle on the road, knocked over once by a race car. */
#pragma once

#include <memory>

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
}

class ObstacleControl : public engine::Component, public ITrafficCollision {
public:
    static constexpr const char* kState = "state";

    void Init(const ObstaclePoint& point);
    /// Standing at its place again, on its own parent, its collider hittable.
    void Reset();

    bool isCrashed() const override { return isActivated; }
    void setCrashed(bool crashed) override { isActivated = crashed; }
    void Deactivate() override;
    void Crash(int state, engine::GameObject& parent) override;

    ObstaclePoint data;
    bool isActivated = false;
    engine::Animator* animator = nullptr;
    std::shared_ptr<Trajectories::Trajectory> trajectory;
    engine::Handle<engine::GameObject> parent;

protected:
    void Awake() override;
};
