/** @file race_camera_module_shaking_hands.h The hand-held idle: slow sways around the adopted pose. */
#pragma once

#include "engine/component.h"
#include "engine/keyframe_curve.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module.h"


/// Every `duration` seconds a new sway to a point within `radius` of the base pose, rolled by up
/// to `zAngleMax` degrees; the first sway starts from the adopted pose.
class RaceCameraModuleShakingHands : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    void Start() override;
    void Stop() override;
    void LateStep() override;

    float duration = 4;
    float radius = 0.2f;
    float zAngleMax = 2;
    engine::Vector3 position0, position1, position2;
    engine::Quaternion rotation0, rotation1, rotation2;
    float fov0 = 30, fov1 = 30, fov2 = 30;
    float time = 0;
};
