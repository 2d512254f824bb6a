/** @file map_menu_car_place_controller.cpp The map-menu place. */
#include "car/look/places/map_menu_car_place_controller.h"

#include "car/look/places/car_place_utils.h"
#include "engine/rotation.h"

// Drives the shown car round a closed path. SpawnCar replaces the car and poses it at the start;
// PlayPath runs Drive, which advances pathPosition by speed times frame time and lets PoseCar turn
// it into position and heading.
void MapMenuCarPlaceController::SpawnCar(const DataModel::CarData& data) {
    Clear();
    CarVisualSettings settings;
    settings.isCreateVinylCache = true;
    car_ = CarPlaceUtils::Place(std::make_shared<GarageCar>(data, settings), gameObject());
    pathPosition = 0;
    PoseCar();
}

void MapMenuCarPlaceController::PlayPath() {
    if (!car_) return;
    // Two running drives would both advance pathPosition and double the speed. The position itself
    // is kept, so a restart goes on from where the car is.
    if (drive_) StopRoutine(drive_);
    drive_ = StartRoutine(Drive());
}

void MapMenuCarPlaceController::Clear() {
    // The id is emptied after the stop, so a later PlayPath doesn't try to stop a routine that has
    // already ended here.
    if (drive_) StopRoutine(drive_);
    drive_ = {};
    CarPlaceUtils::Remove(car_);
}

void MapMenuCarPlaceController::PoseCar() {
    if (!car_) return;
    if (auto* transform = car_->transform()) {
        transform->localPosition = path.GetPoint(pathPosition);
        transform->localRotation = engine::Rotation::LookRotation(path.GetTangent(pathPosition));
    }
}

engine::Routine MapMenuCarPlaceController::Drive() {
    while (car_) {
        // The step follows the frame time: a frame of 0.02 s moves the car 6 * 0.02 = 0.12 m.
        path.MoveAlong(pathPosition, kPathSpeed * engine::Engine::Current().time().deltaTime);
        PoseCar();
        co_yield nullptr;
    }
}
