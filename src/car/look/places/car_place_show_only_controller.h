/** @file car_place_show_only_controller.h The upgrade screen's place: one car, moved between environment targets. */
#pragma once

#include <memory>
#include <vector>

#include "car/look/garage_car.h"
#include "core/singleton.h"

class CarPlaceShowOnlyController : public Singleton<CarPlaceShowOnlyController> {
public:
    std::shared_ptr<GarageCar> car;
    /// The objects the place can stand under, in order.
    std::vector<engine::Handle<engine::GameObject>> targets;
    int currentTarget = 0;

    void CreateCarSynchronously(const DataModel::CarData& data);
    void ReloadCar(const DataModel::CarData& data);
    void Clear();
    /// Moves the place under target `index`; with no targets or a bad index nothing moves (logged).
    void ChangeTarget(int index);
    /// The next target, wrapping to the first.
    void SwitchTarget();
};
