/** @file cutscene_race_start_camera_on_tail.h The tutorial start: the race goes at once, seen from in front of the car. */
#pragma once

#include "race/screens/cutscenes/cutscene_race_module.h"

/// All in `Start`: the follow view turned round and close, the ambience, the car rolling, `Go`.
/// Input and HUD are left to the tutorial.
class CutsceneRaceStartCameraOnTail : public CutsceneRaceModule {
public:
    using CutsceneRaceModule::CutsceneRaceModule;
    void Start() override;
    void Stop() override;
    void Destroy() override;
};
