/** @file race_screen_seams.cpp The least start, finish and post-race that let a race be played through. */
#include "race/screens/race_screen_seams.h"

#include <memory>

#include "car/drive/set_active_input_event.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "race/race_controller.h"
#include "race/race_phase_changed_event.h"
#include "race/screens/race_hud_panel.h"
#include "race/screens/race_screen_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/message_dialog_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

void RaceStartFinishStandIn::Awake() {
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &RaceStartFinishStandIn::OnRacePhaseChanged));
}

void RaceStartFinishStandIn::OnDestroy() {
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &RaceStartFinishStandIn::OnRacePhaseChanged));
}

void RaceStartFinishStandIn::OnRacePhaseChanged(Events::Event& e) {
    const RacePhase phase = static_cast<RacePhaseChangedEvent&>(e).Phase;
    if (phase == RacePhase::StartAnimation) {
        // A restart begins the count again.
        if (start_) StopRoutine(start_);
        start_ = StartRoutine(StartSequence());
    } else if (phase == RacePhase::FinishStarted) {
        if (start_) StopRoutine(start_);
        // On the next frame: every listener reads `FinishStarted` from the one re-sent event first.
        start_ = StartRoutine(FinishSequence());
    }
}

engine::Routine RaceStartFinishStandIn::FinishSequence() {
    co_yield nullptr;
    start_ = {};
    RaceController* race = RaceController::Instance();
    if (!race || race->GetRacePhase() != RacePhase::FinishStarted) co_return;
    race->SetRacePhase(race->CheckRaceResult() ? RacePhase::FinishEndedWin : RacePhase::FinishEndedLose);
    if ((race = RaceController::Instance())) race->SetRacePhase(RacePhase::AfterFinish);
}

engine::Routine RaceStartFinishStandIn::StartSequence() {
    co_yield engine::WaitForSeconds(kStartSeconds);
    start_ = {};
    RaceController* race = RaceController::Instance();
    if (!race || race->GetRacePhase() != RacePhase::StartAnimation) co_return;
    race->SetRacePhase(RacePhase::Go);
    EventManager::DispatchEvent(RaceHudPanel::kStartLightsGo);
    SetActiveInputEvent input(true);
    EventManager::DispatchEvent(input);
    EventManager::DispatchEvent(RaceScreenController::kRaceUiShow);
}
