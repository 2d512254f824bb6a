/** @file car_place_showcase_controller.cpp The showcase place. */
#include "car/look/places/car_place_showcase_controller.h"

#include "car/look/places/car_place_utils.h"

// Replaces the showcased car: the routines stop and the old car is destroyed before the new one is
// built, steered 25.
void CarPlaceShowcaseController::CreateCarSynchronously(const DataModel::CarData& data) {
    StopAllRoutines();
    Clear();
    car = CarPlaceUtils::Place(std::make_shared<GarageCar>(data, CarPlaceUtils::ShowSettings(25, 1024)), gameObject());
}

void CarPlaceShowcaseController::Clear() { CarPlaceUtils::Remove(car); }
