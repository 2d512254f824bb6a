/** @file race_camera_module_steady.h The trembling hold while the lights count down. */
#pragma once

#include "engine/component.h"
#include "engine/keyframe_curve.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module.h"


class RaceCameraModuleSteady : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    void Start() override;
    void Stop() override;

private:
    engine::Routine Animation();
    engine::RoutineId animation_;
};
