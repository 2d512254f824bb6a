/** @file race_camera_module_during_drag_race.h The drag race view, fixed to the car. */
#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module_during_race.h"

namespace Events {
class EventDispatcher;
}
class NitroActiveEvent;
class RacePhaseChangedEvent;

/// `Ready`: a slow hand-held wobble each frame; `Steady`: an engine-idle vibration; once the car
/// runs, the race routine follows the drag curves over the race progress, starting exactly from
/// the pose last shown and easing the difference away.
class RaceCameraModuleDuringDragRace : public RaceCameraModuleDuringRace {
public:
    using RaceCameraModuleDuringRace::RaceCameraModuleDuringRace;

    void LateStep() override;
    void Start() override;
    void Stop() override;
    void Destroy() override;
    void CalculatePositionAndRotation();

    float xAngle = 0, yAngle = 0, zAngle = 0;
    float distanceCurrent = 0;
    float fovRaceDesired = 0;
    float nitroAddAngle = 0;
    float nitroDampCoeffAngle = 1;
    engine::Vector3 offsetCurrent;
    float shakeHandsTime = 0;
    float shakeHandsDuration = 4;
    float shakeHandsradius = 0.2f;
    engine::Vector3 shakeHandsPrevPosition, shakeHandsPrevRotation;
    engine::Vector3 shakeHandsNextPosition, shakeHandsNextRotation;

private:
    engine::Routine AnimateSteady();
    engine::Routine AnimateRace();
    void OnNitroEventHandler(NitroActiveEvent& e);
    void OnRacePhaseChagedHandler(RacePhaseChangedEvent& e);
    void RemoveListeners();
    engine::Vector3 OffsetAt(float p) const;

    engine::RoutineId animation_;
    Events::EventDispatcher* nitroSource_ = nullptr;
    // The car whose dispatcher it is: a car already gone takes its listeners with it.
    engine::Handle<engine::Component> nitroCar_;
};
