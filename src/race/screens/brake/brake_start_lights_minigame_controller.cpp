/** @file brake_start_lights_minigame_controller.cpp The brake start's needle, lights and launch. */
#include "race/screens/brake/brake_start_lights_minigame_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "car/drive/brake_race_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "car/drive/set_active_input_event.h"
#include "core/event_manager.h"
#include "engine/angle_math.h"
#include "engine/game_object.h"
#include "engine/quaternion.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "race/kinds/brake_race_controller.h"
#include "race/screens/cutscenes/race_start_lights_controller.h"

namespace {

// Runs the rev needle of the brake start and turns its target angle into the car's launch values
// once the lights are green. StartCountdown arms the dialog and starts the lights; their callback
// only raises isGoodToGo, and the next Step that finds the dialog open and active launches through
// GoButtonHandler. Two angles are kept apart: the gas moves the desired one, which decides the
// launch, and the animated one chases it for display. The race phase event can close the dialog
// before that.
float InverseLerp01(float a, float b, float v) { return a == b ? 0 : std::clamp((v - a) / (b - a), 0.0f, 1.0f); }

}  // namespace

float BrakeStartLightsMinigameController::GripCoeffAt(float angle) const {
    return InverseLerp01(rpmGripAngles.min, rpmGripAngles.max, angle);
}

float BrakeStartLightsMinigameController::ControlCoeffAt(float angle) const {
    return InverseLerp01(rpmControlAngles.min, rpmControlAngles.max, angle);
}

void BrakeStartLightsMinigameController::Start() {
    if (RaceStartLightsController* lights = raceStartLights.Get()) {
        // The callback holds a handle, not `this`, so a call that comes after the dialog is gone
        // does nothing.
        const auto self = GetHandle<BrakeStartLightsMinigameController>();
        allGreen_ = lights->AddAllGreen([self] {
            if (self) self->OnStartLightsAllGreen();
        });
    }
    // The arcs start at their range's low end and fill its width.
    for (auto [image, range] : {std::pair{tachometerGreen.Get(), rpmGreenAngles}, std::pair{tachometerRed.Get(), rpmRedAngles}}) {
        if (!image) continue;
        // Needle angles grow clockwise, hence the minus. The red range 250..280 turns its arc to
        // -250° and fills 30 / 360 = 0.083 of the circle.
        image->gameObject().transform().localRotation = engine::Quaternion::Euler(0, 0, -range.min);
        image->SetFillAmount((range.max - range.min) / 360);
    }
    if (BrakeRaceController::IsInstantiated())
        if (BrakeRaceCarControl* control = BrakeRaceController::Instance()->PlayerControl())
            player = control->GetHandle<BrakeRaceCarControl>();
}

void BrakeStartLightsMinigameController::OnEnable() {
    // The flag keeps one registration however often the object is enabled, and lets OnDestroy call
    // OnDisable again without removing twice.
    if (listening_) return;
    listening_ = true;
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &BrakeStartLightsMinigameController::OnRacePhaseChanged));
}

void BrakeStartLightsMinigameController::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &BrakeStartLightsMinigameController::OnRacePhaseChanged));
}

void BrakeStartLightsMinigameController::OnDestroy() {
    Unsubscribe();
    OnDisable();
    DialogController::OnDestroy();
}

void BrakeStartLightsMinigameController::Unsubscribe() {
    if (RaceStartLightsController* lights = raceStartLights.Get(); lights && allGreen_) lights->RemoveAllGreen(allGreen_);
    allGreen_ = 0;
}

void BrakeStartLightsMinigameController::StartCountdown() {
    isActive = true;
    // Must be cleared before the lights start: with isActive set, a leftover true would launch the
    // car in the next Step.
    isGoodToGo = false;
    if (engine::GameObject* hint = startHint.Get()) hint->SetActive(false);
    if (RaceStartLightsController* lights = raceStartLights.Get()) lights->StartCountdown();
}

void BrakeStartLightsMinigameController::OnStartLightsAllGreen() {
    // The green light counts once, so the subscription goes first. The Go phase set below does not
    // close the dialog, as OnRacePhaseChanged reacts to two other phases.
    Unsubscribe();
    isGoodToGo = true;
    if (BrakeRaceController::IsInstantiated()) BrakeRaceController::Instance()->SetRacePhase(RacePhase::Go);
    SetActiveInputEvent input(true);
    EventManager::DispatchEvent(input);
}

void BrakeStartLightsMinigameController::GoButtonHandler() {
    // Ends the active state first, so that no later Step launches again.
    isActive = false;
    if (BrakeRaceCarControl* control = player.Get()) {
        // The launch reads the target, not the shown needle, which may lag behind it. Both values
        // are on the car before the event tells listeners to go.
        control->gripCoeff = GripCoeffAt(rpmArrowAngleDesired);
        control->controlCoeff = ControlCoeffAt(rpmArrowAngleDesired);
    }
    EventManager::DispatchEvent(BrakeRaceCarControl::kStartLightsGo);
    Close(true);
}

void BrakeStartLightsMinigameController::Update() { Step(engine::Time::DeltaTime()); }

void BrakeStartLightsMinigameController::Step(float seconds) {
    if (!IsOpened()) return;
    // 1.
    const float top = rpmControlAngles.max;
    // The target starts at 0, so the first open frame lifts it to 80. Changes made at the end of a
    // Step are limited only here, one frame later.
    rpmArrowAngleDesired = std::clamp(rpmArrowAngleDesired, rpmGripAngles.min, top);
    // 2.
    if (rpmArrowAngleDesired < top) {
        const float step = kArrowFollowSpeed * seconds;
        const float d = rpmArrowAngleDesired - rpmArrowAngleAnimated;
        // At most one step towards the target in either direction: 4.5° in a frame of 0.02 s.
        rpmArrowAngleAnimated += std::clamp(d, -step, step);
        rpmDragArrowAngleAnimatedTime = 0;
    } else {
        // The cosine swings smoothly between 0 and 1: phase 0 shows 252°, phase 1 shows 248°,
        // phase 2 is back at 252°. At 20 phases a second one full swing takes 0.1 s.
        const float eased = 0.5f - std::cos(rpmDragArrowAngleAnimatedTime * std::numbers::pi_v<float>) / 2;
        rpmArrowAngleAnimated = engine::Mathf::Lerp(kQuiverHigh, kQuiverLow, eased);
        rpmDragArrowAngleAnimatedTime += kQuiverRate * seconds;
    }
    // 3.
    ShowNeedle();
    // 4.
    const BrakeRaceCarControl* control = player.Get();
    const bool gas = control && control->requestedAccelerate;
    // In 0.02 s the target gains 3° with the gas or loses 2.4° without it. It may pass 250° here;
    // the launch values still end at 1 because InverseLerp01 clamps.
    rpmArrowAngleDesired += (gas ? rpmArrowSpeed : -kFallShare * rpmArrowSpeed) * seconds;
    // 5.
    if (!isActive) return;
    // Despite its name the value is a share from 0 to 1: a target of 165° gives (165 - 80) / 170 =
    // 0.5.
    if (BrakeRaceCarControl* car = player.Get())
        car->startLightsRpmPercent = InverseLerp01(rpmGripAngles.min, top, rpmArrowAngleDesired);
    if (isGoodToGo) GoButtonHandler();
}

void BrakeStartLightsMinigameController::ShowNeedle() {
    if (engine::GameObject* arrow = tachometerArrow.Get())
        arrow->transform().localRotation = engine::Quaternion::Euler(0, 0, -rpmArrowAngleAnimated);
    // The bar is empty up to 80° and full at 280°, so 180° fills half of it.
    if (engine::ui::Image* bar = revsBar.Get())
        bar->SetFillAmount(InverseLerp01(rpmGripAngles.min, rpmRedAngles.max, rpmArrowAngleAnimated));
    if (engine::ui::Text* text = revsText.Get()) text->text = std::to_string(static_cast<int>(std::lround(rpmArrowAngleAnimated)));
}

void BrakeStartLightsMinigameController::OnRacePhaseChanged(Events::Event& e) {
    // A restart closes it; so does a race ended before the green light (an abort while the lights
    // count), which must not turn green afterwards.
    const RacePhase phase = static_cast<RacePhaseChangedEvent&>(e).Phase;
    if ((phase != RacePhase::StartAnimation && phase != RacePhase::FinishStarted) || !IsOpened()) return;
    // The dialog's routines are stopped before the close, so none of them goes on after the race
    // has moved away from the start.
    StopAllRoutines();
    Close(false);
}
