/** @file car_control.h The race car's driving: gears, speed, nitro and modifiers, by physics step. */
#pragma once

#include <memory>
#include <vector>

#include "car/drive/car_collision.h"
#include "car/drive/car_modifier.h"
#include "car/drive/car_params.h"
#include "engine/component.h"
#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace Trajectories {
class Trajectory;
}

namespace Events {
class EventDispatcher;
}

/// The longitudinal model of every race car kind. Each physics step, while `isCalcPhysics`:
/// the shift timer runs down, the automatic gearbox shifts at the gear's speed range (the
/// driver shifts with `isManualTransmissionControl`), the car pulls with the gear's
/// acceleration (none while shifting, half while `startSlipTime` lasts) plus the nitro's while
/// it burns, never past the gear's top speed, and brakes in a brake zone.
class CarControl : public engine::Component, public ICarCollision {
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
    float OnCarHit(float damage) override { return ApplyHit(damage); }
    engine::GameObject& transform() override { return gameObject(); }

    /// One physics step of the longitudinal model (called from `FixedUpdate`).
    void StepDrive(float seconds);

    bool IsRunning() const { return isStarted && !isFinished; }

    // --- on the track ----------------------------------------------------------------------
    /// The race's lines: the centre (progress) and the lanes left to right; the car starts on
    /// lane `laneIndex` at `startTime` (a time of that lane). Its offset goes back to 0.
    void SetTrack(std::shared_ptr<const Trajectories::Trajectory> central,
                  std::vector<std::shared_ptr<const Trajectories::Trajectory>> lanes, int laneIndex);
    /// Puts the car on its lane at the time, heading at the point it aims at, and applies it to
    /// the transform. A missing lane, or one of fewer than two points, leaves the car where it
    /// is (logged once).
    void SetPositionAndRotation(float time);
    /// The race says `Go`: the car starts now (a bot after its delay).
    virtual void StartRace() { isStarted = true; }
    /// The race car controls that are enabled, in the order they were enabled.
    static const std::vector<CarControl*>& RaceCars();
    /// `SetPositionAndRotation` with the offset back on the lane's line.
    void ResetPositionAndRotation(float time);
    /// One physics step along the lane: the speed moves the car on, the steering across the
    /// lanes; the progress on the centre line follows.
    void StepTrack(float seconds);

    std::shared_ptr<const Trajectories::Trajectory> trajectory;  ///< the lane the car is on
    std::shared_ptr<const Trajectories::Trajectory> centralTrajectory;
    std::vector<std::shared_ptr<const Trajectories::Trajectory>> laneTrajectories;
    int laneIndex = 0;
    float startTime = 0;
    float finishTime = 1;
    float trajectoryTime = 0;     ///< on its own lane
    float trackProgressTime = 0;  ///< on the centre line
    float currentTrajectoryOffset = 0;  ///< metres right of its lane
    float steering = 0;  ///< -1 to 1, this step's steering across the lanes
    engine::Vector3 mainPositionFinal;
    engine::Quaternion mainRotation;
    engine::Quaternion trajectoryRotation;
    /// The race kinds drive along their lane in the physics step; the bare control does not.
    bool followsTrajectory = false;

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
    void OnEnable() override;
    void OnDisable() override;
    /// The nitro modifier's step: a burn starts when asked for, the tank refills or empties.
    void StepNitro(bool wantsNitro, float seconds);

private:
    bool TrackUsable();
    void Place(float time, bool sweep);
    void ApplyPose(bool sweep);

    CarParams params_;
    std::vector<float> laneTimes_;  // where each lane passes beside the car, searched onwards
    bool trackLogged_ = false;
};
