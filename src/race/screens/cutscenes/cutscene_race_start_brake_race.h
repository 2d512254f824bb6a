/** @file cutscene_race_start_brake_race.h The brake race start: the roll onto the line with the brake start lights. */
#pragma once

#include "race/screens/cutscenes/cutscene_race_module.h"

/// The brake car parked and rolled onto its start under a skippable shot with "BrakeStartLights"
/// open, then the brake race's `Ready`.
class CutsceneRaceStartBrakeRace : public CutsceneRaceModule {
public:
    using CutsceneRaceModule::CutsceneRaceModule;
    static constexpr const char* kDialog = "BrakeStartLights";
    void Start() override;
    void Stop() override;
    void Destroy() override;

private:
    engine::Routine Work();
};
