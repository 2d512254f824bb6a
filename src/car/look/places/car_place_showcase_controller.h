/** @file car_place_showcase_controller.h The showcase's place. */
#pragma once

#include <memory>

#include "car/look/garage_car.h"
#include "core/singleton.h"

/* Holds one car at a time: creating a car replaces the previous one, and clearing leaves the
   pointer empty. */
class CarPlaceShowcaseController : public Singleton<CarPlaceShowcaseController> {
public:
    std::shared_ptr<GarageCar> car;
    void CreateCarSynchronously(const DataModel::CarData& data);
    void Clear();
};
