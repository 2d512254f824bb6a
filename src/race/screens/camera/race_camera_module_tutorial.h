/** @file race_camera_module_tutorial.h The in-race tutorial's roadside camera. */
#pragma once

#include "engine/vector3.h"
#include "race/screens/camera/race_camera_module.h"

/// Stands where `Modify` last placed it and turns to keep the car in view.
class RaceCameraModuleTutorial : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    static constexpr float kFov = 30;
    static constexpr float kRoll = -8;

    void Start() override;
    void Stop() override;
    void LateStep() override;
    /// `distance` metres ahead of the car along its lane (clamped to the lane's end), shifted
    /// by `offset` (right, up, forward of the road there).
    void Modify(float distance, const engine::Vector3& offset);
};
