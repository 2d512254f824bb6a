/** @file cutscene_race_finish.cpp The finish of the main race and of the brake race. */
#include "race/screens/cutscenes/cutscene_race_finish.h"

#include "audio/audio_controller_behaviour_race.h"
#include "car/drive/brake_race.h"
#include "car/drive/brake_race_car_control.h"
#include "car/drive/car_control.h"
#include "car/drive/false_start_brake_loose_car_modifier.h"
#include "car/drive/finish_player_first_car_modifier.h"
#include "car/drive/finish_player_second_lose_car_modifier.h"
#include "car/drive/finish_player_second_win_car_modifier.h"
#include "core/service_locator.h"
#include "race/i_race_result_source.h"
#include "race/race_controller.h"
#include "race/screens/camera/race_camera_module_finish1.h"
#include "race/screens/camera/race_camera_module_finish2.h"
#include "race/screens/camera/race_camera_module_finish_brake.h"
#include "race/screens/camera/race_camera_module_shaking_hands.h"
#include "race/screens/cutscenes/cutscene_race_steps.h"

using namespace CutsceneRaceSteps;

// Plays the finish as a routine: sound, result, camera shots and race phases in a fixed order,
// with one version for the main race and one for the brake race. Both report the won or lost
// phase, hold a result shot, then report `AfterFinish` and hand the camera to the idle shot. The
// car is held by handle across waits, and the race is looked up again for each phase, since either
// may go while the routine sleeps.
void CutsceneRaceFinish::Start() {
    // Sets the active flag first; Run would otherwise take the module for stopped and cancel the
    // new routine.
    CutsceneModule::Start();
    if (Race())
        Run(WorkRegular());
    else if (BrakeRace())
        Run(WorkBrake());
}

void CutsceneRaceFinish::Stop() { StopRoutine(); }

void CutsceneRaceFinish::Destroy() {
    // Ends the routine before the sounds, so that it cannot start them again.
    Stop();
    if (!Audio()) return;
    StopLoop(kSurround);
    StopLoop(kJingleLoose);
    StopLoop(kJingleWin);
}

engine::Routine CutsceneRaceFinish::WorkRegular() {
    AudioControllerBehaviourRace::Stop();
    StartLoop(kSurround, true);
    RaceCamera* camera = Camera();
    // The player's control is used only when there is no camera; a camera without a target means
    // no car.
    CarControl* car = camera ? camera->target.Get() : PlayerControl();
    engine::Handle<CarControl> carHandle = car ? car->GetHandle<CarControl>() : engine::Handle<CarControl>();
    // A false start skips the drive-past and goes straight to the result.
    if (car && !car->isFalseStart) {
        if (auto* first = car->GetCarModifier<FinishPlayerFirstCarModifier>()) first->Start();
        SetCameraModule<RaceCameraModuleFinish1>();
        // A car standing at the finish (a time limit ran out) would wait for ever.
        if (car->speed >= kSlowestDrivePast) co_yield engine::WaitForSeconds(FinishPlayerFirstCarModifier::DISTANCE / car->speed);
    }

    auto* source = ServiceLocator::Resolve<IRaceResultSource>();
    // Without a result source the race counts as lost.
    const bool won = source && source->CheckRaceResult();
    StartOnce(won ? kJingleWin : kJingleLoose);
    // The controller's phase switch ignores both of these phases, so reporting the result does not
    // replace this module.
    if (RaceController* race = Race()) race->SetRacePhase(won ? RacePhase::FinishEndedWin : RacePhase::FinishEndedLose);
    car = carHandle.Get();
    CarModifier* second = nullptr;
    if (car)
        second = won ? static_cast<CarModifier*>(car->GetCarModifier<FinishPlayerSecondWinCarModifier>())
                     : static_cast<CarModifier*>(car->GetCarModifier<FinishPlayerSecondLoseCarModifier>());
    // Without a car or the matching modifier `second` stays null, and the wait below is skipped.
    if (second) second->Start();
    SetCameraModule<RaceCameraModuleFinish2>();
    // The modifier belongs to the car: it is read only while the car lives.
    while (carHandle && second && second->Enabled()) co_yield nullptr;

    if (RaceController* race = Race()) race->SetRacePhase(RacePhase::AfterFinish);
    SetCameraModule<RaceCameraModuleShakingHands>();
    // The module stays the controller's current one, but a later Stop finds it inactive and leaves
    // the finished routine alone.
    SetIsActive(false);
}

engine::Routine CutsceneRaceFinish::WorkBrake() {
    AudioControllerBehaviourRace::Stop();
    BrakeRaceCarControl* car = BrakeControl();
    engine::Handle<CarControl> carHandle = car ? car->GetHandle<CarControl>() : engine::Handle<CarControl>();
    auto setPhase = [](RacePhase phase) {
        if (IBrakeRace* race = BrakeRace()) race->SetPhase(phase);
    };
    // A false start is lost without asking the result source.
    if (car && car->isFalseStart) {
        StartOnce(kJingleLoose);
        setPhase(RacePhase::FinishEndedLose);
        auto* loss = car->GetCarModifier<FalseStartBrakeLooseCarModifier>();
        if (loss) loss->Start();
        SetCameraModule<RaceCameraModuleFinishBrake>();
        while (carHandle && loss && loss->Enabled()) co_yield nullptr;
    } else {
        auto* source = ServiceLocator::Resolve<IRaceResultSource>();
        const bool won = source && source->CheckRaceResult();
        // A loss is announced only once the car stands, while a win is announced at once. If the
        // car is destroyed, the handle reads empty and the wait ends.
        if (!won)
            while (carHandle && carHandle->speed > 0) co_yield nullptr;
        StartOnce(won ? kJingleWin : kJingleLoose);
        if (CarControl* stopped = carHandle.Get()) stopped->isCalcPhysics = false;
        setPhase(won ? RacePhase::FinishEndedWin : RacePhase::FinishEndedLose);
        SetCameraModule<RaceCameraModuleFinishBrake>();
        // Holds the result shot for a fixed time, as this branch has no modifier to wait for.
        co_yield engine::WaitForSeconds(kBrakeResultHold);
    }
    // Starts only after the result here, unlike the main race, where this loop plays from the
    // beginning.
    StartLoop(kSurround, true);
    setPhase(RacePhase::AfterFinish);
    SetCameraModule<RaceCameraModuleShakingHands>();
    SetIsActive(false);
}
