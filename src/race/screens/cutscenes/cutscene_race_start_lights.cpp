/** @file cutscene_race_start_lights.cpp The three start-lights variants: regular, drag and brake race. */
#include "race/screens/cutscenes/cutscene_race_start_lights.h"

#include "audio/audio_controller_behaviour_race.h"
#include "car/drive/brake_race.h"
#include "car/drive/brake_race_car_control.h"
#include "car/drive/car_control.h"
#include "car/drive/set_active_input_event.h"
#include "car/drive/start_race_green_light_car_modifier.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "race/race_controller.h"
#include "race/screens/camera/race_camera_module_drag_ready.h"
#include "race/screens/camera/race_camera_module_during_brake_race.h"
#include "race/screens/camera/race_camera_module_during_drag_race.h"
#include "race/screens/camera/race_camera_module_during_race.h"
#include "race/screens/camera/race_camera_module_reach_target.h"
#include "race/screens/camera/race_camera_module_shaking_hands.h"
#include "race/screens/camera/race_camera_module_steady.h"
#include "race/screens/cutscenes/camera_black_out.h"
#include "race/screens/cutscenes/cutscene_race_controller.h"
#include "race/screens/cutscenes/cutscene_race_steps.h"
#include "race/screens/cutscenes/race_start_lights_tachometer_minigame_controller.h"
#include "race/screens/cutscenes/start_lights_dialog.h"
#include "race/screens/race_screen_controller.h"
#include "state/application_manager.h"
#include "ui/dialog_controller.h"

using namespace CutsceneRaceSteps;

namespace {

// Input during a pause is ignored, so a press made while the game is paused cannot begin the
// countdown.
bool Tapped() { return !ApplicationManager::IsPaused() && AnyInput(); }

/// The countdown of the dialog; without one the race goes at once, with no added slip.
void BeginCountdown(IStartLightsDialog* dialog, bool brake) {
    if (dialog) {
        dialog->StartCountdown();
        return;
    }
    // With no dialog there is nothing to count down, so `Go` is set here directly. The callers
    // test for `Go` before they set `Steady`, which keeps this phase from being put back.
    Console::Error("[CutsceneRaceStartLights] No start-lights dialog is open: the race starts without lights");
    if (brake) {
        if (IBrakeRace* race = BrakeRace()) race->SetPhase(RacePhase::Go);
    } else if (RaceController* race = Race()) {
        race->SetRacePhase(RacePhase::Go);
    }
}

void StartGreenLight(CarControl* car) {
    if (auto* launch = car ? car->GetCarModifier<StartRaceGreenLightCarModifier>() : nullptr) launch->Start();
}

// Flags the car as finished and as a false start before the race is told, so whatever reacts to
// the phase change or the cancel finds both flags set. A brake race moves to `FinishStarted`,
// while a main race is cancelled. The race is ended even when the car is already gone.
void FalseStart(CarControl* car, bool brake) {
    if (car) car->isFinished = car->isFalseStart = true;
    if (brake) {
        if (IBrakeRace* race = BrakeRace()) race->SetPhase(RacePhase::FinishStarted);
    } else if (RaceController* race = Race()) {
        race->Cancel();
    }
}

// Finds a dialog that an earlier step left open and does not create one. Null, also when no engine
// exists, leads to the start without lights.
template <typename T>
T* OpenDialog() {
    return engine::Engine::Exists() ? engine::Engine::Current().FindObjectOfType<T>() : nullptr;
}

}  // namespace

// Picks the routine by the race that exists, the main race first. With neither race the module
// becomes active but runs nothing.
void CutsceneRaceStartLights::Start() {
    CutsceneModule::Start();
    uiCamera = engine::Engine::Current().FindObjectOfType<CameraBlackOut>();
    if (RaceController* race = Race())
        Run(race->Type() == RaceType::Drag ? Drag() : Regular());
    else if (BrakeRace())
        Run(Brake());
}

void CutsceneRaceStartLights::Stop() { StopRoutine(); }

// The ambience is created by the routines once a start succeeds and outlasts them, so `Stop`
// leaves it playing and only this call ends it.
void CutsceneRaceStartLights::Destroy() {
    Stop();
    AudioControllerBehaviourRace::Stop();
}

// The dialog's result and the camera sequence run side by side: the dialog is watched from the
// start, while this routine steps through the shots and reads the result only at the end. The
// launch follows the car's running state, not the dialog, so the car can be under way before the
// start is judged.
engine::Routine CutsceneRaceStartLights::Regular() {
    CarControl* car = PlayerControl();
    // Kept as a handle because the routine spans many frames: once the car is destroyed the handle
    // tests false, and the waits on it end instead of reading a dead object.
    engine::Handle<CarControl> carHandle = car ? car->GetHandle<CarControl>() : engine::Handle<CarControl>();
    auto* dialog = OpenDialog<RaceStartLightsTachometerMinigameController>();
    // Watched before the first wait, so a dialog that closes during the camera shots is still
    // noticed.
    const DialogWatch watch = Watch(dialog, Controller());
    engine::Handle<RaceStartLightsTachometerMinigameController> dialogHandle =
        dialog ? dialog->GetHandle<RaceStartLightsTachometerMinigameController>()
               : engine::Handle<RaceStartLightsTachometerMinigameController>();
    SetCameraModule<RaceCameraModuleShakingHands>();

    // The press that skipped the previous shot may still be held; without this wait it would count
    // as the tap that begins the countdown.
    co_yield WaitForRelease();
    while (!Tapped()) co_yield nullptr;

    BeginCountdown(dialogHandle.Get(), false);
    // The phase is read afresh, since a start without a dialog has just set `Go` and must not fall
    // back to `Steady`.
    if (RaceController* race = Race(); race && race->GetRacePhase() != RacePhase::Go) race->SetRacePhase(RacePhase::Steady);
    SetCameraModule<RaceCameraModuleSteady>();
    while (carHandle && !carHandle->IsRunning()) co_yield nullptr;

    StartGreenLight(carHandle.Get());
    co_yield WaitCameraModule<RaceCameraModuleSteady>();
    SetCameraModule<RaceCameraModuleReachTarget>();
    co_yield WaitCameraModule<RaceCameraModuleReachTarget>();

    StopLoop(kSurround);
    SetCameraModule<RaceCameraModuleDuringRace>();
    while (!watch.Closed()) co_yield nullptr;
    // Reached only once the dialog has closed. A failed start returns here, before the ambience,
    // the input event and the HUD event.
    if (!watch.Succeeded()) {
        FalseStart(carHandle.Get(), false);
        co_return;
    }
    if (CarControl* player = carHandle.Get()) AudioControllerBehaviourRace::Create(*player);
    SetActiveInputEvent input(true);
    EventManager::DispatchEvent(input);
    EventManager::DispatchEvent(RaceScreenController::kRaceUiShow);
}

// Opens its own tachometer dialog, where `Regular` expects to find one, and goes to the racing
// view before the tap instead of after the launch. The rest keeps the same order: countdown,
// `Steady`, launch, then the dialog's verdict.
engine::Routine CutsceneRaceStartLights::Drag() {
    CarControl* car = PlayerControl();
    engine::Handle<CarControl> carHandle = car ? car->GetHandle<CarControl>() : engine::Handle<CarControl>();
    auto* dialog = RaceStartLightsTachometerMinigameController::Open(Player());
    const DialogWatch watch = Watch(dialog, Controller());
    engine::Handle<RaceStartLightsTachometerMinigameController> dialogHandle =
        dialog ? dialog->GetHandle<RaceStartLightsTachometerMinigameController>()
               : engine::Handle<RaceStartLightsTachometerMinigameController>();

    bool skip = false;
    SetCameraModule<RaceCameraModuleDragReady>();
    co_yield SkipWait<RaceCameraModuleDragReady>(skip);
    // After a skip the intro module is still active, so it is stopped before the racing view takes
    // over.
    StopCameraModule();
    // Only a skip needs this: it cuts the intro short, and a black-out then in progress must not
    // stay over the racing view.
    if (skip && uiCamera) uiCamera->RemoveBlackOutInstant();
    SetCameraModule<RaceCameraModuleDuringDragRace>();

    while (!Tapped()) co_yield nullptr;
    BeginCountdown(dialogHandle.Get(), false);
    if (RaceController* race = Race(); race && race->GetRacePhase() != RacePhase::Go) race->SetRacePhase(RacePhase::Steady);
    while (true) {
        RaceCamera* camera = Camera();
        // Waits for the car the camera follows, and for the player's car only when there is no
        // camera. A missing target ends the wait, so the routine cannot hang on it.
        CarControl* target = camera ? camera->target.Get() : carHandle.Get();
        if (!target || target->IsRunning()) break;
        co_yield nullptr;
    }

    StartGreenLight(carHandle.Get());
    StopLoop(kSurround);
    while (!watch.Closed()) co_yield nullptr;
    if (!watch.Succeeded()) {
        FalseStart(carHandle.Get(), false);
        co_return;
    }
    if (CarControl* player = carHandle.Get()) AudioControllerBehaviourRace::Create(*player);
    co_yield engine::WaitForSeconds(kHudDelay);
    EventManager::DispatchEvent(RaceScreenController::kRaceUiShow);
}

// Differs from `Regular` in what begins the countdown: a brake or accelerate request on the car,
// not a tap anywhere. It also reports to the brake race instead of the main race, and shows the
// HUD `kHudDelay` after the input event.
engine::Routine CutsceneRaceStartLights::Brake() {
    BrakeRaceCarControl* car = BrakeControl();
    engine::Handle<CarControl> carHandle = car ? car->GetHandle<CarControl>() : engine::Handle<CarControl>();
    IStartLightsDialog* lights = OpenDialog<IStartLightsDialog>();
    // The lights are found by their interface, but watching and handles need the
    // `DialogController` side of the same object. If the cast gives null, the watch counts as
    // closed with true and the countdown takes the path without lights.
    auto* dialog = dynamic_cast<DialogController*>(lights);
    const DialogWatch watch = Watch(dialog, Controller());
    engine::Handle<DialogController> dialogHandle = dialog ? dialog->GetHandle<DialogController>() : engine::Handle<DialogController>();
    SetCameraModule<RaceCameraModuleShakingHands>();

    // The cast holds because the handle was made from a `BrakeRaceCarControl`. The loop also ends
    // when the car is destroyed.
    while (auto* brake = static_cast<BrakeRaceCarControl*>(carHandle.Get())) {
        if (brake->requestedBrake || brake->requestedAccelerate) break;
        co_yield nullptr;
    }
    // The handle is tested first, so the cast back to the interface is made only on a dialog that
    // still exists.
    BeginCountdown(dialogHandle ? dynamic_cast<IStartLightsDialog*>(dialogHandle.Get()) : nullptr, true);
    if (IBrakeRace* race = BrakeRace(); race && race->Phase() != RacePhase::Go) race->SetPhase(RacePhase::Steady);
    SetCameraModule<RaceCameraModuleSteady>();
    while (carHandle && !carHandle->IsRunning()) co_yield nullptr;
    StartGreenLight(carHandle.Get());
    co_yield WaitCameraModule<RaceCameraModuleSteady>();
    SetCameraModule<RaceCameraModuleReachTarget>();
    co_yield WaitCameraModule<RaceCameraModuleReachTarget>();

    StopLoop(kSurround);
    SetCameraModule<RaceCameraModuleDuringBrakeRace>();
    while (!watch.Closed()) co_yield nullptr;
    if (!watch.Succeeded()) {
        FalseStart(carHandle.Get(), true);
        co_return;
    }
    if (CarControl* player = carHandle.Get()) AudioControllerBehaviourRace::Create(*player);
    SetActiveInputEvent input(true);
    EventManager::DispatchEvent(input);
    // Input is already on at this point; only the HUD waits the extra second.
    co_yield engine::WaitForSeconds(kHudDelay);
    EventManager::DispatchEvent(RaceScreenController::kRaceUiShow);
}
