/** @file race_camera_module_finish_brake.h Brake race finish: a camera beside the car's spline ahead of it. */
#pragma once

#include "engine/component.h"
#include "engine/keyframe_curve.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module.h"


/// Placed once at `Start`; each frame only the rotation turns to keep the car in view.
class RaceCameraModuleFinishBrake : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    void Start() override;
    void Stop() override;
    void LateStep() override;

    engine::Vector3 targetOffsetLookAt{0, 0.6f, 0};
    float zAngle = -10;
    engine::Vector3 positionOffsetWin{10, 1, 0};
    float distanceTrajectoryWin = 5;
    engine::Vector3 positionOffsetLoose{5, 1, 0};
    float distanceTrajectoryLoose = 10;
};
