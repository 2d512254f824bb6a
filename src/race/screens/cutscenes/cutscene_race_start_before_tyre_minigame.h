/** @file cutscene_race_start_before_tyre_minigame.h The drag intro before the tyre minigame. */
#pragma once

#include "race/screens/cutscenes/cutscene_race_module.h"

/// The crowd loop and the drag intro shots (which open the tyre minigame dialog), then
/// `StartMinigame`.
class CutsceneRaceStartBeforeTyreMinigame : public CutsceneRaceModule {
public:
    using CutsceneRaceModule::CutsceneRaceModule;
    void Start() override;
    void Stop() override;
    void Destroy() override;

private:
    engine::Routine Work();
};
