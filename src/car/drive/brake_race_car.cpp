/** @file brake_race_car.cpp The brake race car's driving components. */
#include "car/drive/brake_race_car.h"

#include "car/drive/brake_race_car_control.h"
#include "car/drive/car_collider.h"
#include "car/drive/car_params.h"
#include "car/drive/car_sound.h"

// Adds the brake race's control to the compiled car, giving it the parameters before the modifiers
// that are built from them, and then attaches a collider marked as the player's and the car's
// sound.
BrakeRaceCar::BrakeRaceCar(const DataModel::CarData& data, const CarVisualSettings& settings)
    : Car(data, settings) {}

BrakeRaceCarControl* BrakeRaceCar::brakeControl() const {
    return static_cast<BrakeRaceCarControl*>(controlComp);
}

void BrakeRaceCar::OnCompiled() {
    auto& control = gameObject()->AddComponent<BrakeRaceCarControl>();
    control.carEvents = this;
    control.carLook = this;
    control.SetParams(CarParams(*carData));
    control.InitModifiers();
    control.ResetParams();
    controlComp = &control;
    AddBodyCollider(*this, control, true);
    CarSound::AttachTo(*this);
}
