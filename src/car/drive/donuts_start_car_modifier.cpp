/** @file donuts_start_car_modifier.cpp The run-up's speed and swing. */
#include "car/drive/donuts_start_car_modifier.h"

#include <algorithm>
#include <cmath>

#include "car/drive/donuts_car_control.h"
#include "car/drive/donuts_minigame.h"

bool DonutsStartCarModifier::OnStart() {
    // Only the one-point game's run-up has a length; the figure's curve ends the other.
    duration = car_.GameType() == DonutsType::OnePoint ? DURATION : 0;
    car_.speed = 0;
    car_.yaw = DonutsCarControl::kOnePointStartYaw;
    from_ = car_.OnePointStartPosition();
    return true;
}

void DonutsStartCarModifier::OnStep(float) {
    const float f = std::sin(std::clamp(Clock() / DURATION, 0.0f, 1.0f) * 1.57079632679f);
    car_.speed = DonutsCarControl::kStartSpeed * f;
    if (car_.GameType() != DonutsType::OnePoint) return;
    car_.yaw = DonutsCarControl::kOnePointStartYaw * (1 - f);
    engine::Vector3 onCircle;
    engine::Quaternion rotation;
    car_.OnePointPose(car_.yaw, onCircle, rotation);
    car_.ApplyPose(engine::Vector3::LerpUnclamped(from_, onCircle, f), rotation);
}

void DonutsStartCarModifier::OnStop() {
    car_.speed = DonutsCarControl::kStartSpeed;
    if (car_.GameType() == DonutsType::OnePoint) {
        car_.yaw = 0;
        car_.PlaceOnFigure();
    }
    IDonutsMinigame* game = IDonutsMinigame::Current();
    // An abort during the run-up has moved the game past it already.
    if (game && game->Phase() == RacePhase::StartAnimation) game->SetPhase(RacePhase::Go);
}
