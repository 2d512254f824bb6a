/** @file brake_cutscenes_seam.cpp The brake race's start, lights and finish sequences. */
#include "race/screens/brake/brake_cutscenes_seam.h"

#include <any>
#include <memory>

#include "car/drive/brake_race_car_control.h"
#include "car/drive/false_start_brake_loose_car_modifier.h"
#include "car/drive/set_active_input_event.h"
#include "car/drive/start_brake_player_car_modifier.h"
#include "core/event_manager.h"
#include "core/service_locator.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "race/i_race_result_source.h"
#include "race/kinds/brake_race_controller.h"
#include "race/race_phase_changed_event.h"
#include "race/screens/brake/brake_race_screen_controller.h"
#include "race/screens/brake/brake_start_lights_minigame_controller.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_module_during_brake_race.h"
#include "race/screens/camera/race_camera_module_finish_brake.h"
#include "race/screens/camera/race_camera_module_shaking_hands.h"
#include "race/screens/camera/race_camera_module_start_brake_race.h"
#include "race/screens/camera/race_camera_module_steady.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Runs one coroutine per answered race phase: an event enters OnRacePhaseChanged, which hands
// StartWork, LightsWork or FinishWork to Run, and each of them moves the race on by setting later
// phases. Run keeps the active routine in current_ and stops it when another begins. The routines
// hold the car through a handle and look the race up again after waiting, because either may be
// gone by the next frame.
BrakeRaceController* Race() { return BrakeRaceController::IsInstantiated() ? BrakeRaceController::Instance() : nullptr; }

// Before the camera has registered itself as the instance, it is searched for in the scene; with
// no engine running there is none, and Shot then does nothing.
RaceCamera* Camera() {
    if (RaceCamera::IsInstantiated()) return RaceCamera::Instance();
    return engine::Engine::Exists() ? engine::Engine::Current().FindObjectOfType<RaceCamera>() : nullptr;
}

template <typename Module>
void Shot() {
    if (RaceCamera* camera = Camera()) camera->SetActiveModule<Module>();
}

}  // namespace

void BrakeRaceCutscenesStandIn::OnEnable() {
    // A second enable without a disable between them would otherwise register the handler twice
    // and run each sequence twice.
    if (listening_) return;
    listening_ = true;
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &BrakeRaceCutscenesStandIn::OnRacePhaseChanged));
}

void BrakeRaceCutscenesStandIn::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &BrakeRaceCutscenesStandIn::OnRacePhaseChanged));
}

void BrakeRaceCutscenesStandIn::Run(engine::Routine routine) {
    // Two sequences must not drive the phases and the camera at once, so the earlier one ends
    // first.
    if (current_) StopRoutine(current_);
    current_ = StartRoutine(std::move(routine));
}

void BrakeRaceCutscenesStandIn::OnRacePhaseChanged(Events::Event& e) {
    switch (static_cast<RacePhaseChangedEvent&>(e).Phase) {
        case RacePhase::StartAnimation: Run(StartWork()); break;
        case RacePhase::Ready: Run(LightsWork()); break;
        case RacePhase::FinishStarted: Run(FinishWork()); break;
        default: break;
    }
}

engine::Routine BrakeRaceCutscenesStandIn::StartWork() {
    BrakeRaceController* race = Race();
    BrakeRaceCarControl* car = race ? race->PlayerControl() : nullptr;
    if (!car) co_return;
    // A key still held from the previous screen would cut the intro short at once, so the routine
    // first waits until all keys are up.
    auto handle = car->GetHandle<BrakeRaceCarControl>();
    while (engine::Input::AnyKey()) co_yield nullptr;
    auto* roll = car->GetCarModifier<StartBrakePlayerCarModifier>();
    if (roll) roll->Start();
    // Over the brake screen itself: it may not be on top yet while it opens.
    if (UiController* ui = UiController::IsInstantiated() ? UiController::Instance() : nullptr) {
        if (auto* screen = engine::Engine::Current().FindObjectOfType<BrakeRaceScreenController>())
            ui->ShowDialog<BrakeStartLightsMinigameController>(DialogNameConstants::BRAKE_START_LIGHTS, screen, "");
        else
            ui->ShowDialog<BrakeStartLightsMinigameController>(DialogNameConstants::BRAKE_START_LIGHTS);
    }
    Shot<RaceCameraModuleStartBrakeRace>();
    // The intro lasts as long as the roll; a key or touch cuts it short.
    while (handle && roll && roll->Enabled() && !engine::Input::AnyKey()) co_yield nullptr;
    // The roll modifier is reached only while the handle is valid; once the car is gone, the
    // sequence ends without setting Ready.
    if (!handle) co_return;
    if (roll) roll->Stop();
    if (RaceCamera* camera = Camera()) camera->StopCurrentModule();
    // Cleared before the phase is set: Ready makes OnRacePhaseChanged call Run, which would
    // otherwise find this routine, still executing, in current_ and stop it.
    current_ = {};
    if ((race = Race())) race->SetRacePhase(RacePhase::Ready);
}

engine::Routine BrakeRaceCutscenesStandIn::LightsWork() {
    BrakeRaceController* race = Race();
    BrakeRaceCarControl* car = race ? race->PlayerControl() : nullptr;
    auto* dialog = engine::Engine::Current().FindObjectOfType<BrakeStartLightsMinigameController>();
    // LightsWork relies on the dialog StartWork opened; without it there is no countdown, and the
    // race stays in Ready.
    if (!car || !dialog) co_return;
    auto handle = car->GetHandle<BrakeRaceCarControl>();
    auto lights = dialog->GetHandle<BrakeStartLightsMinigameController>();
    Shot<RaceCameraModuleShakingHands>();
    // Touching either pedal begins the start.
    while (handle && !handle->requestedBrake && !handle->requestedAccelerate) co_yield nullptr;
    if (!handle || !lights) co_return;
    // The dialog may close before the car rolls: its result is kept from now on.
    auto result = std::make_shared<std::any>();
    auto closed = std::make_shared<bool>(false);
    // The wait runs in a routine of its own, so this one can watch the car and the dialog
    // together. The lambda takes its values as parameters because captures would die with the
    // temporary lambda, while parameters live in the coroutine's frame.
    StartRoutine([](engine::Routine wait, std::shared_ptr<bool> closed) -> engine::Routine {
        co_yield std::move(wait);
        *closed = true;
    }(lights->Wait(result), closed));
    // Starts after the wait is in place, so that a quick close is not missed.
    lights->StartCountdown();
    // Steady is not a phase OnRacePhaseChanged answers, so current_ can stay set and this routine
    // goes on.
    if ((race = Race())) race->SetRacePhase(RacePhase::Steady);
    Shot<RaceCameraModuleSteady>();
    while (handle && !*closed && !handle->IsRunning()) co_yield nullptr;
    Shot<RaceCameraModuleDuringBrakeRace>();
    while (!*closed) co_yield nullptr;
    // The pointer form of any_cast gives null for an empty result or another type, so a dialog
    // closed without a bool counts as a false start.
    const bool* clean = std::any_cast<bool>(result.get());
    if (clean && *clean) {
        SetActiveInputEvent input(true);
        EventManager::DispatchEvent(input);
        co_yield engine::WaitForSeconds(kUiShowDelay);
        EventManager::DispatchEvent(kRaceUiShow);
        current_ = {};
        co_return;
    }
    current_ = {};
    // isFalseStart picks the branch in FinishWork, and isFinished keeps the brake screen from
    // writing further pedal requests to the car.
    if (handle) handle->isFinished = handle->isFalseStart = true;
    if ((race = Race())) race->Cancel();
}

engine::Routine BrakeRaceCutscenesStandIn::FinishWork() {
    BrakeRaceController* race = Race();
    BrakeRaceCarControl* car = race ? race->PlayerControl() : nullptr;
    if (!car) co_return;
    auto handle = car->GetHandle<BrakeRaceCarControl>();
    if (car->isFalseStart) {
        race->SetRacePhase(RacePhase::FinishEndedLose);
        auto* loss = handle ? handle->GetCarModifier<FalseStartBrakeLooseCarModifier>() : nullptr;
        if (loss) loss->Start();
        Shot<RaceCameraModuleFinishBrake>();
        while (handle && loss && loss->Enabled()) co_yield nullptr;
    } else {
        IRaceResultSource* source = ServiceLocator::Resolve<IRaceResultSource>();
        // With no result source the race counts as lost. A win goes straight on to its result; a
        // loss first waits until the speed is down to 0.
        const bool won = source && source->CheckRaceResult();
        if (!won)
            while (handle && handle->speed > 0) co_yield nullptr;
        if (!handle) co_return;
        // Turned off only after that wait, as a losing car still has to come to a stop.
        handle->isCalcPhysics = false;
        if ((race = Race())) race->SetRacePhase(won ? RacePhase::FinishEndedWin : RacePhase::FinishEndedLose);
        Shot<RaceCameraModuleFinishBrake>();
        co_yield engine::WaitForSeconds(kResultShotSeconds);
    }
    current_ = {};
    if ((race = Race())) race->SetRacePhase(RacePhase::AfterFinish);
    Shot<RaceCameraModuleShakingHands>();
}
