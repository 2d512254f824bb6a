/** @file jammer_marker_controller.cpp Sizing and moving the jammer's reticle. */
#include "race/screens/jammer_marker_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "car/drive/car_input.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "core/utils/math_utils.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "race/race_controller.h"

// Turns the jammer's charge and the player's steering into the reticle's size and place. Awake
// fills in the handles left empty from its own object and records the starting size and position,
// on which Step builds its poses. Each frame Update gathers the charge, steering and group alpha,
// passes them to Step and applies the Pose it returns. Step also advances inputXOffset and
// aimOffsetAngle, so calling it twice in a frame doubles the motion. Awake has to run exactly once
// before that, because it changes the meaning of maxRectangleSize.
void JammerMarkerController::Awake() {
    if (!target) {
        if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>())
            target = rect->GetHandle<engine::ui::RectTransform>();
    }
    if (!canvasGroup) {
        if (auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>())
            canvasGroup = group->GetHandle<engine::ui::CanvasGroup>();
    }
    if (engine::ui::RectTransform* rect = target.Get()) {
        originalPosition = rect->anchoredPosition();
        originalSize = rect->sizeDelta();
    }
    // From here on it is the growth above the starting size.
    maxRectangleSize -= originalSize.x;
}

JammerMarkerController::Pose JammerMarkerController::Step(float charge, int steering, float alpha,
                                                          float seconds) {
    Pose pose;
    // With a starting width of 80 and a maximum of 200 the growth is 120, added to width and
    // height alike: 120 at charge 0, 60 at 0.5, none at 1.
    pose.size = originalSize + engine::ui::Vector2{1, 1} * (maxRectangleSize * (1 - charge));

    const float push = inputXOffsetSpeed * seconds;
    // Steering left moves the offset toward positive x and steering right toward negative x.
    if (steering < 0) {
        inputXOffset += push;
    } else if (steering > 0) {
        inputXOffset -= push;
    } else {
        // Back toward the middle, stopping there rather than swinging past it.
        inputXOffset = inputXOffset < 0 ? std::min(inputXOffset + push, 0.0f)
                                        : std::max(inputXOffset - push, 0.0f);
    }
    inputXOffset = std::clamp(inputXOffset, -maxOffsetDelta, maxOffsetDelta);

    // At 150 degrees a second the wobble goes round its circle of radius maxOffsetDelta in 2.4
    // seconds.
    aimOffsetAngle += aimSpeed * seconds;
    const float radians = aimOffsetAngle * std::numbers::pi_v<float> / 180;
    const engine::ui::Vector2 wobble{std::cos(radians) * maxOffsetDelta,
                                     std::sin(radians) * maxOffsetDelta};
    aimOffsetAngle = Utils::MathUtils::ClampAngle(aimOffsetAngle);

    pose.position = originalPosition + wobble + engine::ui::Vector2{inputXOffset, 0};
    // With alpha at exactly 0 the reticle keeps wandering whatever the charge; otherwise the
    // charge draws it in, half way at 0.5.
    if (alpha != 0) {
        const float t = std::clamp(charge, 0.0f, 1.0f);
        pose.position = pose.position + (originalPosition - pose.position) * t;
    }
    return pose;
}

void JammerMarkerController::Update() {
    RaceController* race = RaceController::Instance();
    if (!race) return;
    // The car or its input may not exist yet, so the search repeats each frame until it succeeds
    // once.
    if (!fetchedInput_) {
        PlayerCar* car = race->GetPlayerCar();
        PlayerCarControl* control = car ? car->playerControl() : nullptr;
        if (control && control->input) {
            inputComp = control->input->GetHandle<CarInput>();
            fetchedInput_ = true;
        }
    }
    const CarInput* input = inputComp.Get();
    // Left wins when both are held, and no input counts as no steering.
    const int steering = input ? (input->isLeft() ? -1 : input->isRight() ? 1 : 0) : 0;
    const engine::ui::CanvasGroup* group = canvasGroup.Get();
    const Pose pose =
        Step(race->JammerCharge(), steering, group ? group->alpha : 1, engine::Time::DeltaTime());
    if (engine::ui::RectTransform* rect = target.Get()) {
        rect->SetSizeDelta(pose.size);
        rect->SetAnchoredPosition(pose.position);
    }
}
