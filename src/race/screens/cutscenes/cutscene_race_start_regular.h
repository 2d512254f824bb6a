/** @file cutscene_race_start_regular.h The standing start: rivals, the roll onto the line and the start dialog. */
#pragma once

#include "race/screens/cutscenes/cutscene_race_module.h"

/// The car parked near the end of its lane, the crowd loop, two skippable shots (the rivals, then
/// the roll onto the start with the start-lights dialog open), then `Ready`.
class CutsceneRaceStartRegular : public CutsceneRaceModule {
public:
    using CutsceneRaceModule::CutsceneRaceModule;
    void Start() override;
    void Stop() override;
    void Destroy() override;

private:
    engine::Routine Work();
};
