/** @file cutscene_race_start_before_tyre_minigame.cpp The drag intro that leads to the tyre minigame. */
#include "race/screens/cutscenes/cutscene_race_start_before_tyre_minigame.h"

#include "race/race_controller.h"
#include "race/screens/camera/race_camera_module_drag_start.h"
#include "race/screens/cutscenes/cutscene_race_steps.h"

// Plays the drag start shot over the crowd loop, then moves the race to `StartMinigame`. `Stop`
// ends the routine but leaves the loop sounding; only `Destroy` silences it.
void CutsceneRaceStartBeforeTyreMinigame::Start() {
    CutsceneModule::Start();
    Run(Work());
}

void CutsceneRaceStartBeforeTyreMinigame::Stop() { StopRoutine(); }

void CutsceneRaceStartBeforeTyreMinigame::Destroy() {
    Stop();
    CutsceneRaceSteps::StopLoop(CutsceneRaceSteps::kSurround);
}

engine::Routine CutsceneRaceStartBeforeTyreMinigame::Work() {
    using namespace CutsceneRaceSteps;
    StartLoop(kSurround, false);
    SetCameraModule<RaceCameraModuleDragStart>();
    // Ends at once when there is no camera or the module is not active, so the phase change below
    // is still reached.
    co_yield WaitCameraModule<RaceCameraModuleDragStart>();
    if (RaceCamera* camera = Camera()) camera->ApplyParameters();
    if (RaceController* race = Race()) race->SetRacePhase(RacePhase::StartMinigame);
}
