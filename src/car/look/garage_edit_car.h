/** @file garage_edit_car.h The styling screens' car: it keeps the caller's record itself, so edits show at once. */
#pragma once

#include "car/look/garage_car.h"

class GarageEditCar : public GarageCar {
public:
    GarageEditCar(std::shared_ptr<DataModel::CarData> data, const CarVisualSettings& settings = {})
        : GarageCar(std::move(data), settings) {}
};
