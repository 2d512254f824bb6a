/** @file cutscene_race_start_lights.h From `Ready` to the race under way: the player's tap, the countdown, the launch. */
#pragma once

#include "race/screens/cutscenes/cutscene_race_module.h"

class CameraBlackOut;

/// Three variants: `Regular` (the standing start left the tachometer dialog open), `Drag` (opens
/// it after a skippable intro) and `Brake` (the brake start left "BrakeStartLights" open). Each
/// sets `Steady`, drives the camera to the racing view and, once the dialog closed, switches the
/// race on, or cancels it as a false start when the dialog did not close with true.
class CutsceneRaceStartLights : public CutsceneRaceModule {
public:
    using CutsceneRaceModule::CutsceneRaceModule;
    static constexpr float kHudDelay = 1;
    void Start() override;
    void Stop() override;
    void Destroy() override;

    CameraBlackOut* uiCamera = nullptr;

private:
    engine::Routine Regular();
    engine::Routine Drag();
    engine::Routine Brake();
};
