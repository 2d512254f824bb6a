/** @file race_camera_module_drag_ready.h Drag race: the move from the intro's last shot onto the drag follow pose. */
#pragma once

#include "engine/component.h"
#include "engine/keyframe_curve.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module.h"


/// Ends exactly in the pose the drag follow module starts from.
class RaceCameraModuleDragReady : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    void Start() override;
    void Stop() override;
    void CalculateStartEndParameters();
    void CalculateCurrentParameters(float x, const engine::KeyframeCurve& curve);

    engine::Vector3 startPosition, endPosition;
    engine::Quaternion startRotation, endRotation;
    float startFov = 30, endFov = 30;

private:
    engine::Routine Animation();
    engine::RoutineId animation_;
};
