/** @file cutscene_race_start_moving.h The rolling start: the car sets off at speed and the race goes at once. */
#pragma once

#include "race/screens/cutscenes/cutscene_race_module.h"

/// The race ambience, the car rolling at speed, the fly-in shot, then input on and `Go`, the
/// follow view, and the HUD a second later.
class CutsceneRaceStartMoving : public CutsceneRaceModule {
public:
    using CutsceneRaceModule::CutsceneRaceModule;
    static constexpr float kHudDelay = 1;
    void Start() override;
    void Stop() override;
    void Destroy() override;

private:
    engine::Routine Work();
};
