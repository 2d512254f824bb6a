/** @file race_camera_follow_module.h Following the car behind a point above it (regular and drift). */
#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module_during_race.h"

namespace Events {
class Event;
class EventDispatcher;
}  // namespace Events
class NitroActiveEvent;

/// The follow routine runs after each physics step: pitch jitter with calm spells, roll from the
/// steering, heading from car and lane, distance by speed, nitro field of view, damage shake.
class RaceCameraFollowModule : public RaceCameraModuleDuringRace {
public:
    enum class Style { Regular, Drift };
    RaceCameraFollowModule(RaceCamera& camera, Style style);

    void Start() override;
    void Stop() override;
    void Destroy() override;
    void Modify() override;
    void RoutinesStopped() override { isShaking = false; }
    void CalculatePositionAndRotation(float dt);

    float xAngle = 0, yAngle = 0, zAngle = 0;
    float distanceCurrent = 0;
    float desiredXAngle = 0, desiredZAngle = 0, desiredYAngle = 0;
    float fovRaceDesired = 0;
    engine::Vector3 offsetCurrent;
    bool isShaking = false;

private:
    engine::Routine AnimateParameters();
    engine::Routine Shake();
    void OnNitroEventHandler(NitroActiveEvent& e);
    void OnPlayerDamagedHandler(Events::Event& e);
    void RemoveListeners();

    Style style_;
    engine::RoutineId animation_;
    Events::EventDispatcher* nitroSource_ = nullptr;
    // The car whose dispatcher it is: a car already gone takes its listeners with it.
    engine::Handle<engine::Component> nitroCar_;
};

class RaceCameraModuleDuringRegularRace : public RaceCameraFollowModule {
public:
    explicit RaceCameraModuleDuringRegularRace(RaceCamera& camera) : RaceCameraFollowModule(camera, Style::Regular) {}
};
