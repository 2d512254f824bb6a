/** @file car_control.cpp Shifting, pulling and braking. */
#include "car/drive/car_control.h"

#include <algorithm>
#include <cmath>

#include "core/event_dispatcher.h"
#include "engine/time.h"

void CarControl::SetParams(const CarParams& params) {
    params_ = params;
    currentGearIndex = std::clamp(currentGearIndex, 0, std::max(0, params_.transmission.NumOfGears() - 1));
}

void CarControl::ResetParams() {
    currentGearIndex = 0;
    speed = acceleration = gearChangeTimeout = braking = runTime = metersDriven = 0;
    nitroBurning = isStarted = isFinished = isFalseStart = isOverrunning = false;
    finishElapsedTime = kNotFinished;
    for (auto& m : carModifiers) m->Stop();
}

const Gear& CarControl::CurrentGear() const {
    static const Gear none{};
    const auto& gears = params_.transmission.gears;
    return currentGearIndex >= 0 && currentGearIndex < static_cast<int>(gears.size())
               ? gears[static_cast<std::size_t>(currentGearIndex)]
               : none;
}

void CarControl::ApplyTransmission(int gearIndex) {
    if (gearIndex < 0 || gearIndex >= params_.transmission.NumOfGears() || gearChangeTimeout > 0) return;
    if (gearIndex > currentGearIndex) {
        gearChangeTimeout = params_.gearboxTime;
        if (carEvents) carEvents->Dispatch(kGearChangeSound);
    }
    currentGearIndex = gearIndex;
    acceleration = 0;
}

float CarControl::SpeedAfterHit(float speed, float damage, float collision) {
    if (!std::isfinite(damage) || damage <= 0) return speed;
    const float c = std::isfinite(collision) ? std::max(collision, 0.01f) : 0.01f;
    return speed * (1 - std::clamp(damage / (2 * c), 0.0f, 1.0f));
}

float CarControl::ApplyHit(float damage) {
    const float before = speed;
    speed = SpeedAfterHit(speed, damage, params_.collision);
    return before - speed;
}

void CarControl::FixedUpdate() {
    if (isCalcPhysics) StepDrive(engine::Time::FixedDeltaTime());
}

void CarControl::StepDrive(float seconds) {
    if (!(seconds > 0)) return;
    if (gearChangeTimeout > 0) gearChangeTimeout = std::max(0.0f, gearChangeTimeout - seconds);
    if (!IsRunning()) return;
    runTime += seconds;

    if (!isManualTransmissionControl) {
        const int last = params_.transmission.NumOfGears() - 1;
        if (currentGearIndex < last && speed >= CurrentGear().MaxSpeed) {
            ApplyTransmission(currentGearIndex + 1);
        } else if (currentGearIndex > 0 && speed < CurrentGear().MinSpeed) {
            ApplyTransmission(currentGearIndex - 1);
        }
    }

    const Gear& gear = CurrentGear();
    float pull = gearChangeTimeout > 0 ? 0 : gear.MaxAcceleration * std::clamp(throttle, 0.0f, 1.0f);
    if (runTime <= startSlipTime) pull *= 0.5f;
    if (nitroBurning) pull += gear.NitroAcceleration;
    acceleration = pull;

    float next = speed + pull * seconds;
    if (braking > 0 && speed > brakeResultSpeed) next = std::max(brakeResultSpeed, speed - braking * seconds);
    // Past the gear's top the car holds it (a gear too low, nitro): it never pulls beyond.
    if (next > gear.MaxSpeed) next = std::max(gear.MaxSpeed, std::min(speed, next));
    speed = std::max(0.0f, next);
    metersDriven += speed * seconds;
}
