/** @file race_camera_module_before_start_lights.h Standing start: one short shot of each rival on its lane. */
#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module.h"

/// Ghosts get no shot; a lane without a start record gives its car none (logged).
class RaceCameraModuleBeforeStartLights : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    void Start() override;
    void Stop() override;

private:
    engine::Routine Animation();
    engine::RoutineId animation_;
};
