/** @file race_camera_module_during_race.h Base of the modules that follow the car during the race. */
#pragma once

#include "race/screens/camera/race_camera_module.h"

class RaceCameraModuleDuringRace : public RaceCameraModule {
public:
    using RaceCameraModule::RaceCameraModule;
    /// Takes the camera's current settings entry at once.
    virtual void Modify() {}
};
