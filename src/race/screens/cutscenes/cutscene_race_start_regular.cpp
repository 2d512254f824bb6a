/** @file cutscene_race_start_regular.cpp The standing start's shots, roll-in and start dialog. */
#include "race/screens/cutscenes/cutscene_race_start_regular.h"

#include "car/drive/car_control.h"
#include "car/drive/start_standing_player_car_modifier.h"
#include "race/race_controller.h"
#include "race/screens/camera/race_camera_module_before_start_lights.h"
#include "race/screens/camera/race_camera_module_during_start_lights.h"
#include "race/screens/cutscenes/cutscene_race_controller.h"
#include "race/screens/cutscenes/cutscene_race_steps.h"
#include "race/screens/cutscenes/race_start_lights_tachometer_minigame_controller.h"

namespace {
constexpr float kParkTime = 0.98f;
}

void CutsceneRaceStartRegular::Start() {
    CutsceneModule::Start();
    Run(Work());
}

void CutsceneRaceStartRegular::Stop() { StopRoutine(); }

// The crowd loop is meant to outlast the routine, which leaves it playing at `Ready`; it is
// silenced here when the module goes.
void CutsceneRaceStartRegular::Destroy() {
    Stop();
    CutsceneRaceSteps::StopLoop(CutsceneRaceSteps::kSurround);
}

// Ends by setting `Ready` with the tachometer dialog still open, because the regular start-lights
// routine looks for that dialog and does not open one.
engine::Routine CutsceneRaceStartRegular::Work() {
    using namespace CutsceneRaceSteps;
    if (CarControl* car = PlayerControl()) car->SetPositionAndRotation(kParkTime);
    StartLoop(kSurround, true);
    // Without this, a press left over from the previous screen would skip the first shot at once.
    co_yield WaitForRelease();

    // One flag serves both shots. A press in the first sets it to true, so the second wait never
    // enters its loop: the roll is started and then stopped without its shot being watched, yet
    // the dialog is still opened in between.
    bool skip = false;
    SetCameraModule<RaceCameraModuleBeforeStartLights>();
    co_yield SkipWait<RaceCameraModuleBeforeStartLights>(skip);
    StopCameraModule();

    CarControl* car = PlayerControl();
    if (auto* roll = car ? car->GetCarModifier<StartStandingPlayerCarModifier>() : nullptr) roll->Start();
    RaceStartLightsTachometerMinigameController::Open(Player());
    SetCameraModule<RaceCameraModuleDuringStartLights>();
    co_yield SkipWait<RaceCameraModuleDuringStartLights>(skip);

    // Fetched again after the wait, as the car may have been destroyed during the shot.
    car = PlayerControl();
    if (auto* roll = car ? car->GetCarModifier<StartStandingPlayerCarModifier>() : nullptr) roll->Stop();
    StopCameraModule();
    if (RaceController* race = Race()) race->SetRacePhase(RacePhase::Ready);
}
