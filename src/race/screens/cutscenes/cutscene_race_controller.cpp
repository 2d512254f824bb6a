/** @file cutscene_race_controller.cpp The phase table of the race cutscenes and the modules' routine rules. */
#include "race/screens/cutscenes/cutscene_race_controller.h"

#include "car/drive/race_phase_changed_event.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "race/screens/cutscenes/cutscene_race_finish.h"
#include "race/screens/cutscenes/cutscene_race_start_animation.h"
#include "race/screens/cutscenes/cutscene_race_start_before_tyre_minigame.h"
#include "race/screens/cutscenes/cutscene_race_start_brake_race.h"
#include "race/screens/cutscenes/cutscene_race_start_camera_on_tail.h"
#include "race/screens/cutscenes/cutscene_race_start_lights.h"
#include "race/screens/cutscenes/cutscene_race_start_moving.h"
#include "race/screens/cutscenes/cutscene_race_start_regular.h"
#include "race/screens/cutscenes/cutscene_race_tyre_minigame.h"

// Runs one race cutscene module at a time and switches modules as race phase events arrive. A
// switch stops the current module before the next one starts, and module routines run on this
// controller, not on the module. The module's active flag and its routine id must stay in step:
// Run and StopRoutine use the flag to tell whether a routine still has to be stopped.
void CutsceneRaceModule::StopRoutine() {
    if (!IsActive()) return;
    // Cleared before the routine is stopped, because Run checks this flag to learn that its module
    // was stopped during the first step.
    SetIsActive(false);
    Controller().StopRoutine(animation);
}

void CutsceneRaceModule::Run(engine::Routine routine) {
    // Forgets the previous id, so a stop during the first step cannot cancel a routine by an
    // outdated id.
    animation = {};
    const engine::RoutineId id = Controller().StartRoutine(std::move(routine));
    // A routine whose first step switched modules is not listed yet when it is stopped: stop it now.
    if (IsActive())
        animation = id;
    else
        Controller().StopRoutine(id);
}

// Builds every module once, bound to this controller. They are kept for its whole life, so a phase
// that comes again restarts the same object. GetModule returns the first entry that matches the
// type asked for.
CutsceneRaceController::CutsceneRaceController() {
    modules.push_back(std::make_unique<CutsceneRaceStartBrakeRace>(*this));
    modules.push_back(std::make_unique<CutsceneRaceStartAnimation>(*this));
    modules.push_back(std::make_unique<CutsceneRaceStartBeforeTyreMinigame>(*this));
    modules.push_back(std::make_unique<CutsceneRaceStartMoving>(*this));
    modules.push_back(std::make_unique<CutsceneRaceStartRegular>(*this));
    modules.push_back(std::make_unique<CutsceneRaceStartCameraOnTail>(*this));
    modules.push_back(std::make_unique<CutsceneRaceTyreMinigame>(*this));
    modules.push_back(std::make_unique<CutsceneRaceStartLights>(*this));
    modules.push_back(std::make_unique<CutsceneRaceFinish>(*this));
}

CutsceneRaceController::~CutsceneRaceController() = default;

void CutsceneRaceController::StopCurrentModule() {
    // Nothing is current before the first switch or after an earlier stop.
    if (!currentModule) return;
    currentModule->Stop();
    currentModule = nullptr;
}

void CutsceneRaceController::OnRacePhaseChagedHandler(Events::Event& e) {
    // The screen that carried it is closing: a retry's new screen opens before the old one is
    // gone, and its race is the new screen's controller's to run.
    if (gameObject().IsPendingDestroy()) return;
    // The cast relies on this handler being registered for `RACE_PHASE_CHANGED` only.
    switch (static_cast<RacePhaseChangedEvent&>(e).Phase) {
        case RacePhase::StartAnimation: SetActiveModule<CutsceneRaceStartAnimation>(); break;
        case RacePhase::Ready: SetActiveModule<CutsceneRaceStartLights>(); break;
        case RacePhase::FinishStarted: SetActiveModule<CutsceneRaceFinish>(); break;
        case RacePhase::StartMinigame: SetActiveModule<CutsceneRaceTyreMinigame>(); break;
        default: break;
    }
}

void CutsceneRaceController::OnEnable() {
    // Keeps the handler from being added twice, which would start each cutscene twice per event.
    if (listening_) return;
    listening_ = true;
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &CutsceneRaceController::OnRacePhaseChagedHandler));
}

void CutsceneRaceController::OnDisable() {
    StopAllRoutines();
    // Comes after the routines are stopped, so none can start a sound again once its module has
    // silenced it. It runs for all modules, not just the current one, and even when no listener is
    // registered.
    for (const auto& module : modules) module->Destroy();
    if (!listening_) return;
    listening_ = false;
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &CutsceneRaceController::OnRacePhaseChagedHandler));
}
