/** @file race_camera_module_during_start_lights.h Standing start: the player's car rolling up to the start line. */
#pragma once

#include "engine/component.h"
#include "engine/keyframe_curve.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module.h"


/// Position and rotation follow the start-line pose; only the field of view is blended.
class RaceCameraModuleDuringStartLights : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    void Start() override;
    void Stop() override;
    /// The start-line pose of the player's car; false (pose kept) without a record for its lane.
    bool ApplyPlayerStartStandSettings();

private:
    engine::Routine Animation();
    engine::RoutineId animation_;
    float poseFov_ = 30;
};
