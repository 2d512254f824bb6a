/** @file car_place_show_only_controller.cpp The show-only place. */
#include "car/look/places/car_place_show_only_controller.h"

#include "car/look/places/car_place_utils.h"
#include "core/console.h"

// Shows one car at a time and moves the place object, with the car parented to it, between
// environment targets. Building, which reloading simply repeats, stops the routines and removes
// the old car before the new one is placed. Switching only works out the next index and leaves the
// checks and the move to ChangeTarget.
void CarPlaceShowOnlyController::CreateCarSynchronously(const DataModel::CarData& data) {
    StopAllRoutines();
    Clear();
    car = CarPlaceUtils::Place(std::make_shared<GarageCar>(data, CarPlaceUtils::ShowSettings(0, 1024)), gameObject());
}

void CarPlaceShowOnlyController::ReloadCar(const DataModel::CarData& data) { CreateCarSynchronously(data); }

void CarPlaceShowOnlyController::Clear() { CarPlaceUtils::Remove(car); }

void CarPlaceShowOnlyController::ChangeTarget(int index) {
    // The range is tested before the vector is read, and a handle whose object is gone is refused
    // as well; currentTarget then keeps its value.
    if (index < 0 || index >= static_cast<int>(targets.size()) || !targets[static_cast<std::size_t>(index)]) {
        Console::Warning("[CarPlaceShowOnlyController] no environment target " + std::to_string(index) + " of " +
                         std::to_string(targets.size()));
        return;
    }
    currentTarget = index;
    gameObject().SetParent(targets[static_cast<std::size_t>(index)].Get());
    gameObject().transform() = engine::Transform{};
}

void CarPlaceShowOnlyController::SwitchTarget() {
    if (targets.empty()) {
        Console::Warning("[CarPlaceShowOnlyController] no environment targets to switch to");
        return;
    }
    // With two targets, index 1 gives (1 + 1) % 2 = 0. The empty check above also keeps this from
    // being a modulo by zero.
    ChangeTarget((currentTarget + 1) % static_cast<int>(targets.size()));
}
