/** @file donuts_wheels.cpp Posing the donuts car's wheels. */
#include "car/drive/donuts_wheels.h"

#include <cmath>

#include "car/drive/donuts_car_control.h"
#include "car/drive/donuts_minigame.h"
#include "car/look/car.h"
#include "car/look/car_parts.h"
#include "engine/game_object.h"
#include "engine/rotation.h"
#include "engine/time.h"

// Turns the control's state into wheel poses each frame: the kind of game picks the steering
// angle, and the needle's place in its range sets the rear spin. Nothing moves until both `car`
// and `control` are set.
void DonutsWheels::Update() {
    if (!car || !control) return;
    const IDonutsMinigame* game = IDonutsMinigame::Current();
    if (control->GameType() == DonutsType::TwoPoints) {
        steerAngle = game ? game->GetWheelsAngle() : 0;
    } else {
        // Turning left round the centre with the tail out: the front wheels point right.
        steerAngle = control->speed > 0 ? control->carParams().wheelAngleMax : 0;
    }
    car->SetSteerAngle(steerAngle);

    // The needle's share of its range: halfway gives 0.5, so 1800 degrees per second.
    const float revs =
        (control->tachometerAngle - DonutsCarControl::TACHOMETER_ANGLE_MIN) /
        (DonutsCarControl::TACHOMETER_ANGLE_MAX - DonutsCarControl::TACHOMETER_ANGLE_MIN);
    // Wrapping keeps the angle small, so a long game does not wear away float precision: 350 plus
    // 60 becomes 50.
    spinAngle = std::fmod(spinAngle + revs * kSpinMax * engine::Time::DeltaTime(), 360.0f);
    // The rotation is written whole, so the camber has to be given again with each roll, mirrored
    // between left and right.
    car->ForEachWheel([&](engine::GameObject& wheel) {
        if (auto* w = wheel.GetComponent<CarWheel>(); w && !w->front)
            wheel.transform().localRotation = engine::Rotation::Euler(spinAngle, 0, (w->left ? -1.0f : 1.0f) * w->camber);
    });
}
