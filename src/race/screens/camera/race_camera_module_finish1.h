/** @file race_camera_module_finish1.h Finish: a fixed camera by the roadside 40 m ahead of the car on its lane. */
#pragma once

#include "engine/component.h"
#include "engine/keyframe_curve.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module.h"


/// Placed once at `Start`; each frame only the rotation turns to keep the car in view.
class RaceCameraModuleFinish1 : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    void Start() override;
    void Stop() override;
    void LateStep() override;

    engine::Vector3 lookAt;
    float zAngle = 0;
    void Prepare();
};
