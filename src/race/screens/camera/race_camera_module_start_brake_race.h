/** @file race_camera_module_start_brake_race.h The brake race's start shot. */
#pragma once

#include "engine/component.h"
#include "engine/keyframe_curve.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module.h"


/* Declares a camera module that plays its shot as an engine routine, with a field for the
   routine's id so it can be addressed later. */
class RaceCameraModuleStartBrakeRace : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    void Start() override;
    void Stop() override;

private:
    engine::Routine Animation();
    engine::RoutineId animation_;
};
