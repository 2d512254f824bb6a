/** @file race_camera_module_tutorial.cpp The tutorial camera slot: it keeps the pose it adopts. */
#include "race/screens/camera/race_camera_module_tutorial.h"

void RaceCameraModuleTutorial::Start() {
    if (isActive) return;
    isActive = true;
    AdoptParameters();
}

void RaceCameraModuleTutorial::Stop() { isActive = false; }
