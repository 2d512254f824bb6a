/** @file race_camera_module_start_moving.h The fly-in of the rolling start. */
#pragma once

#include "engine/component.h"
#include "engine/keyframe_curve.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module.h"


/* Moves the camera in a routine that Start launches, keeping its id in `animation_` so that Stop
   can cancel the flight midway. */
class RaceCameraModuleStartMoving : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    void Start() override;
    void Stop() override;

private:
    engine::Routine Animation();
    engine::RoutineId animation_;
};
