/** @file car_place_level_up_controller.cpp The level-up place. */
#include "car/look/places/car_place_level_up_controller.h"

#include "car/look/places/car_place_utils.h"

// Keeps at most one car on the place: building removes the previous car first, and destruction
// removes the last one before the singleton base ends. The lights are switched after placing, on
// the compiled car.
void CarPlaceLevelUpController::CreateCarSynchronously(const DataModel::CarData& data) {
    CleanCarPlace();
    car = CarPlaceUtils::Place(std::make_shared<GarageCar>(data, CarPlaceUtils::ShowSettings(25, 2048)), gameObject());
    CarPlaceUtils::SwitchLights(*car, false, false);
}

void CarPlaceLevelUpController::CleanCarPlace() { CarPlaceUtils::Remove(car); }

void CarPlaceLevelUpController::OnDestroy() {
    CleanCarPlace();
    Singleton::OnDestroy();
}
