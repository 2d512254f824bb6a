/** @file car_control.h The race car's driving: gears, speed, nitro and modifiers, by physics step. */
#pragma once

#include <memory>
#include <vector>

#include "car/drive/car_modifier.h"
#include "car/drive/car_params.h"
#include "engine/component.h"

namespace Events {
class EventDispatcher;
}

/// The longitudinal model of every race car kind. Each physics step, while `isCalcPhysics`:
/// the shift timer runs down, the automatic gearbox shifts at the gear's speed range (the
/// driver shifts with `isManualTransmissionControl`), the car pulls with the gear's
/// acceleration (none while shifting, half while `startSlipTime` lasts) plus the nitro's while
/// it burns, never past the gear's top speed, and brakes in a brake zone.
class CarControl : public engine::Component {
public:
    static constexpr const char* kGearChangeSound = "GEAR_CHANGE_SOUND";
    static constexpr float kNotFinished = 1000;

    /// The car's own dispatcher that hears the gear-change sound (none: silent).
    Events::EventDispatcher* carEvents = nullptr;

    void SetParams(const CarParams& params);
    const CarParams& carParams() const { return params_; }
    /// Back to the start of a race: first gear, standing, no shift, modifiers stopped.
    virtual void ResetParams();
    /// The kind's modifiers; the base adds none.
    virtual void InitModifiers() {}

    /// Asks for a gear: ignored when negative, beyond the car's gears or while a shift runs.
    void ApplyTransmission(int gearIndex);
    const Gear& CurrentGear() const;

    /// The car's first modifier of the class, or none.
    template <typename M>
    M* GetCarModifier() const {
        for (const auto& m : carModifiers)
            if (auto* found = dynamic_cast<M*>(m.get())) return found;
        return nullptr;
    }

    /// The speed a hit leaves: speed × (1 − clamp01(d / (2 × max(collision, 0.01)))).
    static float SpeedAfterHit(float speed, float damage, float collision);
    /// Takes a hit of damage d; the speed it cost.
    float ApplyHit(float damage);

    /// One physics step of the longitudinal model (called from `FixedUpdate`).
    void StepDrive(float seconds);

    bool IsRunning() const { return isStarted && !isFinished; }

    // The state the race, HUD, audio and camera read.
    int currentGearIndex = 0;
    float speed = 0;         ///< m/s
    float acceleration = 0;  ///< m/s², this step's pull
    float gearChangeTimeout = 0;
    float throttle = 1;  ///< 0 to 1: race cars run at full throttle
    float braking = 0;   ///< m/s² of the brake zone the car is in; 0 outside
    float brakeResultSpeed = 0;
    float startSlipTime = 0;  ///< seconds of half pull after the start
    float runTime = 0;        ///< seconds since the start
    bool nitroBurning = false;
    bool isStarted = false;
    bool isFinished = false;
    bool isFalseStart = false;
    bool isCalcPhysics = true;
    bool isManualTransmissionControl = false;
    bool isCanDriveLeftRight = true;
    bool isOverrunning = false;  ///< a start modifier drives the car; the driver's input waits
    float metersDriven = 0;     ///< since the start
    float finishElapsedTime = kNotFinished;
    std::vector<std::unique_ptr<CarModifier>> carModifiers;

protected:
    void FixedUpdate() override;

private:
    CarParams params_;
};
