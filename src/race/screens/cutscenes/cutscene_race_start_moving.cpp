/** @file cutscene_race_start_moving.cpp The rolling start: fly-in, then the race under way. */
#include "race/screens/cutscenes/cutscene_race_start_moving.h"

#include "audio/audio_controller_behaviour_race.h"
#include "car/drive/car_control.h"
#include "car/drive/set_active_input_event.h"
#include "car/drive/start_moving_player_car_modifier.h"
#include "core/event_manager.h"
#include "race/race_controller.h"
#include "race/screens/camera/race_camera_module_during_race.h"
#include "race/screens/camera/race_camera_module_start_moving.h"
#include "race/screens/cutscenes/cutscene_race_steps.h"
#include "race/screens/race_screen_controller.h"

// Sets the car rolling and plays the fly-in shot, holding back player input and `Go` until the
// shot has ended. `Start` launches the routine and `Stop` ends it, while the ambience that the
// routine creates lasts until `Destroy`. If the camera or its module is missing, the wait ends at
// once and the race goes straight away.
void CutsceneRaceStartMoving::Start() {
    CutsceneModule::Start();
    Run(Work());
}

void CutsceneRaceStartMoving::Stop() { StopRoutine(); }

void CutsceneRaceStartMoving::Destroy() {
    Stop();
    AudioControllerBehaviourRace::Stop();
}

engine::Routine CutsceneRaceStartMoving::Work() {
    using namespace CutsceneRaceSteps;
    if (CarControl* player = PlayerControl()) AudioControllerBehaviourRace::Create(*player);
    StopLoop(kSurround);
    RaceCamera* camera = Camera();
    // The car the camera follows is the one set rolling; the player's car is used only when there
    // is no camera.
    CarControl* target = camera ? camera->target.Get() : PlayerControl();
    if (auto* rolling = target ? target->GetCarModifier<StartMovingPlayerCarModifier>() : nullptr) rolling->Start();
    SetCameraModule<RaceCameraModuleStartMoving>();
    co_yield WaitCameraModule<RaceCameraModuleStartMoving>();

    // Input is switched on just before `Go`, so the player has control when the phase changes.
    SetActiveInputEvent input(true);
    EventManager::DispatchEvent(input);
    if (RaceController* race = Race()) race->SetRacePhase(RacePhase::Go);
    SetCameraModule<RaceCameraModuleDuringRace>();
    co_yield engine::WaitForSeconds(kHudDelay);
    EventManager::DispatchEvent(RaceScreenController::kRaceUiShow);
}
