/** @file race_camera_module_during_brake_race.h The brake race follow view, stepped once a frame. */
#pragma once

#include "engine/component.h"
#include "race/screens/camera/race_camera_module_during_race.h"

namespace Events {
class EventDispatcher;
}
class NitroActiveEvent;

/// The regular view's rules without buttons, tilt or shake; the jitter clock lives in the
/// module, so it carries on across stops and starts. A car at rest never trembles.
class RaceCameraModuleDuringBrakeRace : public RaceCameraModuleDuringRace {
public:
    using RaceCameraModuleDuringRace::RaceCameraModuleDuringRace;

    void LateStep() override;
    void Start() override;
    void Stop() override;
    void Destroy() override;
    void Modify() override;
    void CalculatePositionAndRotation(float dt);

    float xAngle = 0, yAngle = 0, zAngle = 0;
    float distanceCurrent = 0;
    float desiredXAngle = 0, desiredZAngle = 0, desiredYAngle = 0;
    float fovRaceDesired = 0;
    engine::Vector3 offsetCurrent;
    float angleTimeTotal = 0.12f;
    float time = 0;
    float angleAddition = 0;
    float nextWaitTime = 6;
    float waitTime = 4;
    float totalTime = 0;

private:
    void OnNitroEventHandler(NitroActiveEvent& e);
    void RemoveListener();
    Events::EventDispatcher* nitroSource_ = nullptr;
    // The car whose dispatcher it is: a car already gone takes its listeners with it.
    engine::Handle<engine::Component> nitroCar_;
};
