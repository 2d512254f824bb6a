/** @file brake_race_car.h The brake race's car. */
#pragma once

#include "car/look/car.h"

class BrakeRaceCarControl;

/// `Compile` also adds the brake race's car control, with the car's parameters and modifiers,
/// and the body box that meets the finish zones.
class BrakeRaceCar : public Car {
public:
    BrakeRaceCar(const DataModel::CarData& data, const CarVisualSettings& settings = {});

    BrakeRaceCarControl* brakeControl() const;

protected:
    void OnCompiled() override;
};
