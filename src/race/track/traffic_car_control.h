/** @file traffic_car_control.h A traffic car: waits, drives its lane by physics step, crashes or disappears. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "car/drive/car_collision.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/quaternion.h"
#include "engine/vector3.h"
#include "race/track/i_traffic_collision.h"
#include "race/track/obstacles_data.h"
#include "race/track/traffic_data.h"

namespace Events {
class Event;
}
namespace Trajectories {
class Trajectory;
}
namespace engine {
class Animator;
class GameObject;
}
class TrafficCarSlalomTrigger;

/// On the root of a traffic car's template, beside its animator and its body box (tagged
/// "Traffic"). A car without a zone starts at the race's `Go` ("RacePhaseChanged"); one with a
/// zone waits for "run" with that zone's id and disappears on "REMOVE" with it.
class TrafficCarControl : public engine::Component, public ITrafficCollision, public ITrafficCarControl {
public:
    static constexpr const char* kState = "state";

    void Init(const TrafficPoint& point);
    /// Back to waiting at its start, shown, not crashed, under its own parent in its standing
    /// pose, its body box and side volumes hittable, its gates as configured.
    void Reset();
    void SetStartPos(float time);

    bool isCrashed() const override { return crashed_; }
    void setCrashed(bool crashed) override { crashed_ = crashed; }
    /// Back under its own parent, animator "state" 0, inactive.
    void Deactivate() override;
    /// Rides on `parent` (the car that hit it) in crash `state`; its body box hits no more.
    void Crash(int state, engine::GameObject& parent) override;
    /// The damage class the hitting car pays: 1 to 3 (4 for the ramp class, which costs nothing).
    int TrafficType() const override { return static_cast<int>(type) + 1; }
    /// True while it rides on a car that hit it.
    bool IsCarried() const;

    /// Starts the car now: the race's Go for a car without a zone.
    void Run() { isRunning = true; }

    TrafficDirection direction = TrafficDirection::Passing;
    ObstacleType type = ObstacleType::Type1;
    int triggerId = -1;
    float speed = 0;
    std::string trajectoryId;
    bool isRunning = false;
    std::vector<TrafficCarSlalomTrigger*> slalomTriggersList;
    TrafficPoint trafficInfo;
    float trajectoryTime = 0;
    std::shared_ptr<Trajectories::Trajectory> trajectory;
    engine::Vector3 mainPosition;
    engine::Quaternion mainRotation;
    engine::Animator* animator = nullptr;
    engine::Handle<engine::GameObject> parent;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void RunTriggerHandler(Events::Event& e);
    void RacePhaseHandler(Events::Event& e);
    void RemoveTriggerHandler(Events::Event& e);
    void ApplyPose();
    bool crashed_ = false;
    bool raceGo_ = false;  // the race phase is Go
};
