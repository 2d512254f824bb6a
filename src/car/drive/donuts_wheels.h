/** @file donuts_wheels.h The donuts car's wheels: front lock and rear spin. */
#pragma once

#include "engine/component.h"

class Car;
class DonutsCarControl;

/// Each frame: the front wheels take the figure's steering in the two-point game and full
/// opposite lock (the car's `wheelAngleMax`) while the one-point car turns; the rear wheels
/// spin with the needle, from standing at its lowest to `kSpinMax` at its highest.
class DonutsWheels : public engine::Component {
public:
    static constexpr float kSpinMax = 3600;  ///< degrees per second

    Car* car = nullptr;
    DonutsCarControl* control = nullptr;
    float steerAngle = 0;
    float spinAngle = 0;  ///< the rear wheels' roll, degrees, within one turn

protected:
    void Update() override;
};
