/** @file player_car.cpp The player's driving components. */
#include "car/drive/player_car.h"

#include "car/drive/car_collider.h"
#include "car/drive/car_input.h"
#include "car/drive/car_params.h"
#include "car/drive/player_car_control.h"

// Builds the player's car on top of `Car`: once the base has compiled its object, `OnCompiled`
// adds the control and the input and links them to each other and to the car.
PlayerCar::PlayerCar(const DataModel::CarData& data, const CarVisualSettings& settings) : Car(data, settings) {}

PlayerCar::PlayerCar(std::shared_ptr<DataModel::CarData> data, const CarVisualSettings& settings)
    : Car(std::move(data), settings) {}

PlayerCarControl* PlayerCar::playerControl() const { return static_cast<PlayerCarControl*>(controlComp); }

void PlayerCar::OnCompiled() {
    auto& object = *gameObject();
    auto& control = object.AddComponent<PlayerCarControl>();
    control.carEvents = this;
    control.carLook = this;
    // Order matters: `InitModifiers` sizes the nitro tank from these parameters, and `ResetParams`
    // then looks that tank up in the modifier list.
    control.SetParams(CarParams(*carData));
    control.InitModifiers();
    control.ResetParams();
    input_ = &object.AddComponent<CarInput>();
    input_->recordActions = true;
    control.input = input_;
    controlComp = &control;
    AddBodyCollider(*this, control, true);
}
