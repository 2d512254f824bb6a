/** @file race_camera_module_finish2.h Finish: a fixed camera above the road beyond the finish line, or ahead of the car. */
#pragma once

#include "engine/component.h"
#include "engine/keyframe_curve.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module.h"


/// Placed once at `Start`; each frame only the rotation turns to keep the car in view.
class RaceCameraModuleFinish2 : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    void Start() override;
    void Stop() override;
    void LateStep() override;

    engine::Vector3 lookAt{0, 0.6f, 0};
    float zAngle = -10;
    void Prepare();
};
