/** @file free_ride_car_control.h The free ride's physical driving on a rigid body. */
#pragma once

#include "car/drive/car_params.h"
#include "engine/component.h"

/// A planar bicycle model on the car's (non-kinematic, interpolated) rigid body, each physics
/// step: the throttle pulls with the gear's acceleration up to `maxSpeed`; the brake slows at
/// `kBrakeDeceleration` and, once standing, reverses up to `kReverseSpeedMax`; with neither the
/// car rolls out at `kRollDeceleration`; the hand brake slows at `kHandBrakeDeceleration` and
/// sharpens the turn by `kHandBrakeTurn`. The turn rate is speed × tan(steering × the car's
/// `wheelAngleMax`) ÷ `kWheelBase`. The gearbox is automatic. Not a race car control: it knows
/// no lanes, phases or race.
class FreeRideCarControl : public engine::Component {
public:
    static constexpr float kWheelBase = 2.6f;  ///< metres
    static constexpr float kBrakeDeceleration = 10, kRollDeceleration = 1,
                           kHandBrakeDeceleration = 6;  ///< m/s²
    static constexpr float kReverseAcceleration = 3, kReverseSpeedMax = 8;
    static constexpr float kHandBrakeTurn = 1.5f;

    // Written each frame by the free ride screen.
    bool isGyroInput = false;  ///< steer by tilting instead of `steeringInput`
    bool handBrake = false;
    float steeringInput = 0;  ///< −1 (left) to 1 (right)
    float acceleration = 0;   ///< 1 gas, −1 brake, 0 none

    void SetParams(const CarParams& params);
    const CarParams& carParams() const { return params_; }
    /// Metres per second, whichever way the car rolls.
    float Speed() const;
    /// Along the car's heading: negative while reversing.
    float forwardSpeed = 0;
    float maxSpeed = 0;
    int currentGearIndex = 0;
    const Gear& CurrentGear() const;
    /// The steering this step, −1 to 1, after the tilt when `isGyroInput`.
    float SteeringNow() const;

protected:
    void FixedUpdate() override;

private:
    CarParams params_;
};
