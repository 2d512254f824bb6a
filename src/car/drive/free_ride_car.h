/** @file free_ride_car.h The free ride's car. */
#pragma once

#include "car/look/car.h"

class FreeRideCarControl;

/// `Compile` also adds an interpolated rigid body with a solid body box, and the free-ride car
/// control with the car's parameters.
class FreeRideCar : public Car {
public:
    FreeRideCar(const DataModel::CarData& data, const CarVisualSettings& settings = {});

    FreeRideCarControl* freeRideControl() const { return control_; }

protected:
    void OnCompiled() override;

private:
    FreeRideCarControl* control_ = nullptr;
};
