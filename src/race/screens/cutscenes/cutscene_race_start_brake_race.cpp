/** @file cutscene_race_start_brake_race.cpp The brake race's start: roll-in, start lights dialog, `Ready`. */
#include "race/screens/cutscenes/cutscene_race_start_brake_race.h"

#include "audio/audio_controller.h"
#include "car/drive/brake_race.h"
#include "car/drive/brake_race_car_control.h"
#include "car/drive/start_brake_player_car_modifier.h"
#include "race/screens/camera/race_camera_module_start_brake_race.h"
#include "race/screens/cutscenes/cutscene_race_steps.h"
#include "ui/dialog_controller.h"
#include "ui/ui_controller.h"

namespace {
constexpr float kParkTime = 0.98f;
}

void CutsceneRaceStartBrakeRace::Start() {
    if (AudioController* audio = CutsceneRaceSteps::Audio()) audio->SwitchToMusicState(MusicState::Race, false);
    CutsceneModule::Start();
    Run(Work());
}

void CutsceneRaceStartBrakeRace::Stop() { StopRoutine(); }

// `Work` starts the crowd loop but does not stop it, and neither does `Stop`, so the sound carries
// on into `Ready`; destroying the module has to end it here.
void CutsceneRaceStartBrakeRace::Destroy() {
    Stop();
    CutsceneRaceSteps::StopLoop(CutsceneRaceSteps::kSurround);
}

engine::Routine CutsceneRaceStartBrakeRace::Work() {
    using namespace CutsceneRaceSteps;
    if (BrakeRaceCarControl* car = BrakeControl()) car->SetPositionAndRotation(kParkTime);
    StartLoop(kSurround, false);
    // A press still held from the previous screen would be read as a skip on the first check of
    // the shot below.
    co_yield WaitForRelease();

    bool skip = false;
    BrakeRaceCarControl* car = BrakeControl();
    if (auto* roll = car ? car->GetCarModifier<StartBrakePlayerCarModifier>() : nullptr) roll->Start();
    if (UiController* ui = UiController::InstanceIfAny()) ui->ShowDialog(kDialog);
    SetCameraModule<RaceCameraModuleStartBrakeRace>();
    co_yield SkipWait<RaceCameraModuleStartBrakeRace>(skip);

    // Looked up again because frames have passed since the roll began and the car may be gone. The
    // modifier is stopped whether the shot ran out or was skipped.
    car = BrakeControl();
    if (auto* roll = car ? car->GetCarModifier<StartBrakePlayerCarModifier>() : nullptr) roll->Stop();
    // A skip ends only the wait, with the camera module still active, so it is stopped explicitly.
    StopCameraModule();
    if (IBrakeRace* race = BrakeRace()) race->SetPhase(RacePhase::Ready);
}
