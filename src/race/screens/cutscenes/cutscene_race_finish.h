/** @file cutscene_race_finish.h The finish cutscene: the drive past the line, the result phase and the hand-over. */
#pragma once

#include "race/screens/cutscenes/cutscene_race_module.h"

/// `WorkRegular` in the main race, `WorkBrake` in the brake race; both end with `AfterFinish`.
class CutsceneRaceFinish : public CutsceneRaceModule {
public:
    using CutsceneRaceModule::CutsceneRaceModule;
    /// Below this speed (m/s) the drive past the line is not waited for: it would never end.
    static constexpr float kSlowestDrivePast = 1;
    static constexpr float kBrakeResultHold = 2;
    void Start() override;
    void Stop() override;
    void Destroy() override;

private:
    engine::Routine WorkRegular();
    engine::Routine WorkBrake();
};
