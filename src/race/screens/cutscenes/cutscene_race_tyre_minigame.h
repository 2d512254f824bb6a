/** @file cutscene_race_tyre_minigame.h The tyre minigame cutscene of `StartMinigame`: the choice, the game, its grip, the fade to `Ready`. */
#pragma once

#include "race/screens/cutscenes/cutscene_race_module.h"

class CameraBlackOut;

class CutsceneRaceTyreMinigame : public CutsceneRaceModule {
public:
    using CutsceneRaceModule::CutsceneRaceModule;
    void Start() override;
    void Stop() override;

    CameraBlackOut* uiCamera = nullptr;

private:
    engine::Routine Work();
};
