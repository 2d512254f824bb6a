/** @file cutscene_race_start_camera_on_tail.cpp The tutorial race's start, seen from in front. */
#include "race/screens/cutscenes/cutscene_race_start_camera_on_tail.h"

#include "audio/audio_controller_behaviour_race.h"
#include "car/drive/car_control.h"
#include "car/drive/start_moving_player_car_modifier.h"
#include "race/race_controller.h"
#include "race/screens/camera/race_camera_module_during_race.h"
#include "race/screens/cutscenes/cutscene_race_steps.h"

// Does the whole start in one call, with no routine: it adjusts the camera's race settings, starts
// the ambience and the rolling car, selects the follow view and sets `Go`. The settings are edited
// before the parameters are applied and the follow module is activated. Without a camera the race
// still goes.
void CutsceneRaceStartCameraOnTail::Start() {
    using namespace CutsceneRaceSteps;
    CutsceneModule::Start();
    RaceCamera* camera = Camera();
    if (camera && camera->raceSettings) {
        // The working copy of the settings: the camera makes it again at its next reset.
        RaceCameraRaceSettings& settings = camera->RaceSettings();
        // Added to the current angle, not assigned: 30 becomes 210, and a second pass over the
        // same copy would turn the view back round.
        settings.yAngle += 180;
        settings.xAngle = 0;
        settings.minDistance = 4;
        settings.maxDistance = 5;
        settings.targetOffset = {0, 0.6f, 0};
    }
    StopLoop(kSurround);
    if (CarControl* player = PlayerControl()) AudioControllerBehaviourRace::Create(*player);
    // The player's car stands in only when there is no camera; a camera without a target leaves
    // nothing rolling.
    CarControl* target = camera ? camera->target.Get() : PlayerControl();
    if (auto* rolling = target ? target->GetCarModifier<StartMovingPlayerCarModifier>() : nullptr) rolling->Start();
    if (camera) {
        camera->ApplyParameters();
        if (auto* during = camera->SetActiveModule<RaceCameraModuleDuringRace>()) during->Modify();
    }
    if (RaceController* race = Race()) race->SetRacePhase(RacePhase::Go);
}

void CutsceneRaceStartCameraOnTail::Stop() {
    if (IsActive()) SetIsActive(false);
}

void CutsceneRaceStartCameraOnTail::Destroy() {
    Stop();
    AudioControllerBehaviourRace::Stop();
}
