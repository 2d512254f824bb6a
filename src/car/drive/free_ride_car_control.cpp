/** @file free_ride_car_control.cpp The bicycle model's step. */
#include "car/drive/free_ride_car_control.h"

#include <algorithm>
#include <cmath>

#include "car/drive/tilt_input_module.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "state/game_settings.h"
#include "state/global_data.h"

namespace {
// `wheelAngleMax` is in degrees, while `std::tan` takes radians.
constexpr float kRadians = 3.14159265358979f / 180.0f;

// Stops at 0, so a large step cannot reverse the direction: 0.1 less 0.2 gives 0, not -0.1. `by`
// must not be negative.
float Towards0(float v, float by) {
    return v > 0 ? std::max(0.0f, v - by) : std::min(0.0f, v + by);
}
}  // namespace

// `forwardSpeed` is kept; the gear restarts at 0 and the next physics step shifts it up to match.
void FreeRideCarControl::SetParams(const CarParams& params) {
    params_ = params;
    maxSpeed = params_.speedMax;
    currentGearIndex = 0;
}

float FreeRideCarControl::Speed() const {
    return std::fabs(forwardSpeed);
}

// An index outside the gearbox, as with no gears at all, yields a static default gear, so the
// returned reference stays valid.
const Gear& FreeRideCarControl::CurrentGear() const {
    static const Gear none{};
    const auto& gears = params_.transmission.gears;
    return currentGearIndex >= 0 && currentGearIndex < static_cast<int>(gears.size())
               ? gears[static_cast<std::size_t>(currentGearIndex)]
               : none;
}

float FreeRideCarControl::SteeringNow() const {
    // A non-finite input would spread through the tangent into the body's turn rate, so it counts
    // as straight ahead.
    if (!isGyroInput)
        return std::isfinite(steeringInput) ? std::clamp(steeringInput, -1.0f, 1.0f) : 0.0f;
    const auto settings = GlobalData::GameSettings;
    const float gain = settings ? settings->AccelerometerInputSensivity
                                : GameSettings{}.AccelerometerInputSensivity;
    const float deadZone = settings ? settings->AccelerometerInputUNullZone
                                    : GameSettings{}.AccelerometerInputUNullZone;
    return TiltInputModule::Steering(engine::Input::Acceleration().x, gain, deadZone);
}

// The order matters: the gear is settled from the last step's speed, the pedal and hand brake then
// change the speed, and the turn is worked out from the result before both go to the body.
void FreeRideCarControl::FixedUpdate() {
    const float seconds = engine::Time::FixedDeltaTime();
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    if (!(seconds > 0) || !body || body->isKinematic) return;

    // Held at 0 for an empty gearbox, so neither shifting loop moves the index off 0.
    const int last = std::max(0, params_.transmission.NumOfGears() - 1);
    const float moving = Speed();
    while (currentGearIndex < last && moving >= CurrentGear().MaxSpeed) ++currentGearIndex;
    while (currentGearIndex > 0 && moving < CurrentGear().MinSpeed) --currentGearIndex;

    float v = forwardSpeed;
    const float pedal = std::isfinite(acceleration) ? acceleration : 0.0f;
    if (pedal > 0 && v >= 0) {
        v = std::min(maxSpeed, v + CurrentGear().MaxAcceleration * std::min(pedal, 1.0f) * seconds);
    } else if (pedal > 0) {
        v = Towards0(v, kBrakeDeceleration * seconds);  // gas while reversing brakes first
    } else if (pedal < 0 && v > 0) {
        v = std::max(0.0f, v - kBrakeDeceleration * seconds);
    } else if (pedal < 0) {
        // The speed is 0 or negative here, so the brake now pulls backwards: half pedal adds 3 ×
        // 0.5 = 1.5 m/s each second, up to 8.
        v = std::max(-kReverseSpeedMax,
                     v - kReverseAcceleration * std::min(-pedal, 1.0f) * seconds);
    } else {
        v = Towards0(v, kRollDeceleration * seconds);
    }
    // Comes after the pedal, so gas and hand brake work against each other in the same step.
    if (handBrake) v = Towards0(v, kHandBrakeDeceleration * seconds);
    // This field, not the body's velocity, carries the speed from step to step.
    forwardSpeed = v;

    // At 10 m/s with the wheels at 30 degrees, 10 × 0.577 / 2.6 is about 2.2 radians per second. A
    // negative speed turns the car the other way, and a standing car does not turn.
    float turn = v * std::tan(SteeringNow() * params_.wheelAngleMax * kRadians) / kWheelBase;
    if (handBrake) turn *= kHandBrakeTurn;
    // Planar: the heading's level part carries the car, the body turns about the vertical only.
    engine::Vector3 forward = body->rotation() * engine::Vector3{0, 0, 1};
    forward.y = 0;
    const float length = forward.Magnitude();
    // A car pointing straight up or down has no level heading; the world's forward stands in and
    // avoids a division by 0.
    forward = length > 0 ? forward / length : engine::Vector3{0, 0, 1};
    body->velocity = forward * v;
    body->angularVelocity = {0, turn, 0};
}
