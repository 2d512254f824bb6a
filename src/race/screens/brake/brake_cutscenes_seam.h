/** @file brake_cutscenes_seam.h The brake race's start and finish cutscenes, until the cutscene controller runs them. */
#pragma once

#include "core/event.h"
#include "engine/component.h"
#include "engine/routine.h"

/// SEAM: CutsceneRaceController with its brake modules (CutsceneRaceStartBrakeRace, the brake
/// variant of CutsceneRaceStartLights, CutsceneRaceFinish::WorkBrake). Beside the brake race
/// controller, it answers the phases: at `StartAnimation` the car rolls onto its start while the
/// start camera runs (a key or touch skips it) and the dialog "BrakeStartLights" opens, then
/// `Ready`; at `Ready` it waits for a pedal, starts the countdown and sets `Steady`, follows the
/// car from `Go` and, once the dialog closes, shows the HUD a second later (a dialog closed
/// without true is a false start: the race is cancelled); at `FinishStarted` it sets the result
/// phase (a win at once, a loss once the car stands) and `AfterFinish` two seconds later.
class BrakeRaceCutscenesStandIn : public engine::Component {
public:
    static constexpr float kResultShotSeconds = 2;
    static constexpr float kUiShowDelay = 1;
    static constexpr const char* kRaceUiShow = "RACE_UI_SHOW";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRacePhaseChanged(Events::Event& e);
    void Run(engine::Routine routine);
    engine::Routine StartWork();
    engine::Routine LightsWork();
    engine::Routine FinishWork();

    engine::RoutineId current_{};
    bool listening_ = false;
};
