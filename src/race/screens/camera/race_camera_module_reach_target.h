/** @file race_camera_module_reach_target.h The move from the present shot onto the follow pose. */
#pragma once

#include "engine/component.h"
#include "engine/keyframe_curve.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module.h"


class RaceCameraModuleReachTarget : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    void Start() override;
    void Stop() override;

private:
    engine::Routine Animation();
    engine::RoutineId animation_;
};
