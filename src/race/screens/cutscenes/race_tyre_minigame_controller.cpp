/** @file race_tyre_minigame_controller.cpp The tyre minigame's pages, swipes and grip. */
#include "race/screens/cutscenes/race_tyre_minigame_controller.h"

#include <cmath>

#include "car/drive/car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "car/drive/start_drag_player_car_modifier.h"
#include "car/look/car_events.h"
#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/event_dispatcher.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "race/screens/cutscenes/cutscene_race_steps.h"
#include "ui/widgets/progress_bar.h"

namespace {

// What a routine hands over is made before the step: a temporary with a destructor held across
// the step is destroyed twice when the routine is stopped there.
engine::Routine FadeGroup(engine::Handle<engine::ui::CanvasGroup> group, float from, float to) {
    // A fade from 1 to 0 has alpha 0.75 at `t` 0.25. If the group is destroyed during the fade,
    // the remaining steps do nothing.
    engine::Routine fade = RoutineUtils::DoWithUpdate(RaceTyreMinigameController::FADEOUT_TIME, [group, from, to](float t) {
        if (auto* g = group.Get()) g->alpha = from + (to - from) * t;
    });
    co_yield std::move(fade);
}

}  // namespace

void RaceTyreMinigameController::Awake() {
    // Alpha alone hides the second page; its object stays active under the first.
    if (auto* second = SecondGroup.Get()) second->alpha = 0;
    StartRoutine(FadeGroup(FirstGroup, 0, 1));
}

void RaceTyreMinigameController::OnEnable() {
    if (listening_) return;
    listening_ = true;
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &RaceTyreMinigameController::OnRacePhaseChanged));
}

void RaceTyreMinigameController::OnDisable() {
    // Stands before the flag test because the swipe subscription does not depend on `listening_`.
    // `OnEnable` does not renew it, so a game disabled midway takes no more swipes.
    Unsubscribe();
    if (!listening_) return;
    listening_ = false;
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &RaceTyreMinigameController::OnRacePhaseChanged));
}

void RaceTyreMinigameController::OnDestroy() {
    Unsubscribe();
    DialogController::OnDestroy();
}

// Reached from `EndGame`, `OnDisable` and `OnDestroy`, so it may run more than once. `OnSwipe`
// also reads the token 0 as "no more swipes".
void RaceTyreMinigameController::Unsubscribe() {
    engine::FingerSwipe::Unsubscribe(swipeToken_);
    swipeToken_ = 0;
}

CarControl* RaceTyreMinigameController::Player() const { return CutsceneRaceSteps::PlayerControl(); }

// Null without a car or without the modifier. It is looked up at each use, so no pointer is kept
// between frames.
StartDragPlayerCarModifier* RaceTyreMinigameController::Modifier() {
    CarControl* car = Player();
    return car ? car->GetCarModifier<StartDragPlayerCarModifier>() : nullptr;
}

void RaceTyreMinigameController::Update() {
    // Searched for in each update until it is found, then reached through the handle.
    if (!progressBar)
        if (auto* bar = gameObject().GetComponentInChildren<ProgressBar>()) progressBar = bar->GetHandle<ProgressBar>();
    StartDragPlayerCarModifier* modifier = Modifier();
    const float rpm = modifier && modifier->Enabled() ? modifier->wheelRPM : 0;
    // Progress follows wheel speed over time: at `kMaxRpm` it grows by `ACCUMULATION_SPEED` a
    // second, at half that speed by half as much. While the modifier is absent or disabled the
    // speed counts as 0 and `percent` stands still.
    percent += engine::Time::DeltaTime() * rpm * ACCUMULATION_SPEED / StartDragPlayerCarModifier::kMaxRpm;
    if (auto* bar = progressBar.Get()) bar->Fill(percent);
}

void RaceTyreMinigameController::StartGame() {
    // A second press would subscribe to swipes twice. `hiding_` matters because the offer page is
    // still there while it fades out, when the cutscene has already moved on.
    if (isStarted || hiding_) return;
    swipeToken_ = engine::FingerSwipe::Subscribe([self = GetHandle<RaceTyreMinigameController>()](const engine::SwipeFinger& finger) {
        if (auto* dialog = self.Get()) dialog->OnSwipe(finger);
    });
    if (CarControl* car = Player(); car && car->carEvents) {
        GearShiftPlayEvent pop(0.15f, 0.3f);
        car->carEvents->Dispatch(pop);
    }
    StartRoutine(FadeGroup(SecondGroup, 0, 1));
    StartRoutine(FadeGroup(FirstGroup, 1, 0));
    // The cutscene routine polls this flag and spins the wheels once it is set; swipes count from
    // here too.
    isStarted = true;
    desired = static_cast<InputType>(engine::Random::Range(1, 4));
    // One hint picture serves all directions by being turned about the z axis: 90 for right, 180
    // for up, 270 for left.
    const float angle = desired == InputType::SwipeLeft ? 270 : desired == InputType::SwipeRight ? 90 : desired == InputType::SwipeUp ? 180 : 0;
    if (auto* hint = SwipeHint.Get()) {
        hint->gameObject().transform().localRotation = engine::Rotation::Euler(0, 0, angle);
        hint->SetBool("visible", true);
    }
    if (auto* label = hintLabel.Get())
        label->text = desired == InputType::SwipeLeft ? "Swipe LEFT" : desired == InputType::SwipeRight ? "Swipe RIGHT" : "Swipe UP";
}

void RaceTyreMinigameController::SkipGame() {
    // Refused once the game has started, so a late press cannot mark a running game as skipped.
    if (!isStarted) isSkipped = true;
}

void RaceTyreMinigameController::OnSwipe(const engine::SwipeFinger& finger) {
    if (!isStarted || !swipeToken_) return;
    const float x = finger.swipeScreenDelta.x, y = finger.swipeScreenDelta.y;
    // An infinite delta could pass the comparisons below and count as a swipe.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // The movement must be larger along the wanted axis than across it. For left, (-80, 30) counts
    // because -80 < -30, while (-50, 60) does not because -50 is above -60. An exact diagonal
    // counts for no direction, as the comparisons are strict.
    const bool counts = (x < -std::abs(y) && desired == InputType::SwipeLeft) || (x > std::abs(y) && desired == InputType::SwipeRight) ||
                        (y < -std::abs(x) && desired == InputType::SwipeDown) || (y > std::abs(x) && desired == InputType::SwipeUp);
    if (!counts) return;
    // A swipe does not touch `percent` itself: it acts on the wheels, and `Update` turns their
    // speed into progress.
    if (StartDragPlayerCarModifier* modifier = Modifier()) modifier->AddWheelRPM();
}

float RaceTyreMinigameController::GripAddon() {
    const float addon = ConfigurationsExtensions::GetConstantFloat(kAddonConstant);
    // A NaN or infinite constant would spread through the product in `EndGame` into the car's
    // grip.
    if (std::isfinite(addon)) return addon;
    Console::Error(std::string("[RaceTyreMinigameController] The constant \"") + kAddonConstant + "\" is not a finite number: no grip is added");
    return 0;
}

void RaceTyreMinigameController::EndGame() {
    if (CarControl* car = Player()) {
        // Changes a copy and hands the full set back through `SetParams`. With `percent` 0.5 and
        // an addon of 0.2, grip rises by 0.1.
        CarParams params = car->carParams();
        params.grip += percent * GripAddon();
        car->SetParams(params);
    }
    Unsubscribe();
    if (auto* hint = SwipeHint.Get()) hint->gameObject().SetActive(false);
}

void RaceTyreMinigameController::Hide() {
    // Makes the fade and the close start only once, however often this is called.
    if (hiding_) return;
    hiding_ = true;
    StartRoutine(HideRoutine());
}

engine::Routine RaceTyreMinigameController::HideRoutine() {
    // Fades the page that is showing: the game page after a start, otherwise the offer. The dialog
    // closes only when the fade is over.
    engine::Routine fade = FadeGroup(isStarted ? SecondGroup : FirstGroup, 1, 0);
    co_yield std::move(fade);
    Close(false);
}

void RaceTyreMinigameController::OnRacePhaseChanged(Events::Event& e) {
    if (static_cast<RacePhaseChangedEvent&>(e).Phase != RacePhase::StartAnimation) return;
    // A restart closes the dialog without a fade. A `HideRoutine` still running is stopped first,
    // or it would go on to close the dialog a second time.
    StopAllRoutines();
    Close(false);
}
