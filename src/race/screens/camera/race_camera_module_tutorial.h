/** @file race_camera_module_tutorial.h The in-race tutorial's camera slot. */
#pragma once

#include "engine/component.h"
#include "engine/keyframe_curve.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera_module.h"


/// Holds the pose it adopts until the tutorials place it.
class RaceCameraModuleTutorial : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    void Start() override;
    void Stop() override;
};
