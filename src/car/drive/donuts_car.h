/** @file donuts_car.h The donuts game's car. */
#pragma once

#include "car/look/car.h"

class DonutsCarControl;
class DonutsInput;

/// `Compile` also adds the donuts car control with the car's parameters and its animations,
/// the donuts input (active from the start) and the donuts wheels.
class DonutsCar : public Car {
public:
    DonutsCar(const DataModel::CarData& data, const CarVisualSettings& settings = {});

    DonutsCarControl* donutsControl() const;
    DonutsInput* input() const { return input_; }

protected:
    void OnCompiled() override;

private:
    DonutsInput* input_ = nullptr;
};
