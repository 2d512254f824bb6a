/** @file car_params.h The driving values of one race car, from its member's parameters. */
#pragma once

#include <string>
#include <vector>

#include "car/drive/car_transmission.h"

/// What the driving values are made from: a race member's parameters (the car's values after
/// upgrades, its configuration's gearing and steering, the rival coefficients).
struct CarParamsSource {
    std::string model;  ///< named in errors
    float Power = 1, Nitro = 1, Grip = 1, Gearbox = 1, Weight = 1;
    float NitroMaxTime = 1, NitroRestoreSpeed = 1, Control = 1, Collision = 1;
    float SpeedMax = 1;  ///< km/h
    float MainGear = 1;
    std::vector<float> Gears;
    float MaxSteering = 0, MaxBraking = 0, StepBraking = 0, WheelRadius = 0;
    float PowerCoeff = 1, NitroCoeff = 1, GripCoeff = 1, GearboxCoeff = 1, WeightCoeff = 1;
    float ClanCoeff = 0;
};

/// The rule (docs/driving-model.md): with k = ClanCoeff, power, nitro and grip are the member's
/// values × their coefficients × (1 + k), gearbox time and weight × theirs × (1 − k). A bad
/// value is logged naming the model and replaced by the neutral car's.
class CarParams {
public:
    /// Reaches 100 km/h in 3 to 6 s with the built-in cars' base values.
    static constexpr float kAccelerationScale = 120;

    CarParams();
    explicit CarParams(const CarParamsSource& source);

    /// Recomputes from the stored values scaled by the factors (1 leaves a value as stored);
    /// factors never compound: each call starts from the stored values again.
    void Recalculate(float power = 1, float nitro = 1, float grip = 1, float gearbox = 1, float weight = 1);

    float power = 0, nitro = 0, grip = 0, gearboxTime = 0, weight = 0;
    float control = 0, collision = 0;
    float speedMax = 0;  ///< m/s
    float nitroMaxTime = 0, nitroRestoreSpeed = 0;
    float wheelAngleMax = 0, maxBraking = 0, stepBraking = 0, wheelRadius = 0;
    CarTransmission transmission;

    /// The values of the neutral car that stand in for bad ones.
    static CarParamsSource Neutral();

private:
    CarParamsSource base_;
    std::vector<float> ratios_;
};
