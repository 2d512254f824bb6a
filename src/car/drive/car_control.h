/** @file car_control.h The race car's driving: gears, speed, nitro and modifiers, by physics step. */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "car/drive/car_collision.h"
#include "car/drive/car_modifier.h"
#include "car/drive/car_params.h"
#include "core/live_component.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/physics/contact_listener.h"
#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace Trajectories {
class Trajectory;
}

namespace Events {
class Event;
class EventDispatcher;
}
class AutomaticDriverModule;
class BrakeTrigger;
class Car;
class CarJumpAnimationsAsset;
namespace engine {
class Rigidbody;
}

/// The longitudinal model of every race car kind. Each physics step, while `isCalcPhysics`:
/// the shift timer runs down, the automatic gearbox shifts at the gear's speed range (the
/// driver shifts with `isManualTransmissionControl`), the car pulls with the gear's
/// acceleration (none while shifting, half while `startSlipTime` lasts) plus the nitro's while
/// it burns, never past the gear's top speed, and brakes in a brake zone.
class CarControl : public engine::Component, public ICarCollision, public engine::ContactListener {
public:
    static constexpr const char* kGearChangeSound = "GEAR_CHANGE_SOUND";
    static constexpr float kNotFinished = 1000;
    /// Degrees the body turns into a drift, and how fast it gets there and back (degrees/s).
    static constexpr float kDriftAngle = 25, kDriftAngleRate = 75;
    /// Seconds after one drift within which a drift to the other side is a zig-zag.
    static constexpr float kZigZagWindow = 1;
    /// The last trajectory time a car drives to after its finish.
    static constexpr float kLastTime = 0.997f;
    using Notification = std::vector<std::function<void()>>;

    /// The car's own dispatcher that hears the gear-change sound (none: silent).
    Events::EventDispatcher* carEvents = nullptr;
    /// The car's look, whose wheels spin and steer with the car (none: nothing to show).
    Car* carLook = nullptr;

    void SetParams(const CarParams& params);
    /// `CarParams::Recalculate` of the car's values by the factors (never compounding).
    void RecalculateParams(float power, float nitro, float grip, float gearbox, float weight);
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
    /// Metres ahead within which a slower car in the lane is overtaken.
    static constexpr float kLookAhead = 30;
    /// Metres before and behind within which a car blocks a neighbour lane.
    static constexpr float kLaneBlock = 10;
    /// Metres from the car's middle to its front: the driver looks ahead from there.
    static constexpr float kBodyHalfLength = 2.2f;
    /// What the automatic driver of this car sees: its tank, a nitro zone, a slower race car
    /// or a traffic car ahead in its lane and which neighbour lanes are free of both.
    void FillDriverView(AutomaticDriverModule& driver) const;
    /// `SetPositionAndRotation` with the offset back on the lane's line.
    void ResetPositionAndRotation(float time);
    /// Drives the car to the time of its lane: its box sweeps the way (a modifier moving it).
    void MoveTo(float time);
    /// Metres along its lane from the time to `to` (negative when behind).
    float MetresOnLane(float from, float to) const;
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
    /// The body's pose for the frame: on the road, lifted by the bumps and a jump, turned by the
    /// drift, pitched and rolled. The car's own object holds the road pose.
    engine::Vector3 mainPositionFinal;
    engine::Quaternion mainRotation;
    engine::Quaternion trajectoryRotation;
    /// The race kinds drive along their lane in the physics step; the bare control does not.
    bool followsTrajectory = false;
    /// The road's bumps: the height of this line over the centre line at the car's progress
    /// lifts the car (taken from the track's lines when `SetTrack` finds them).
    std::shared_ptr<const Trajectories::Trajectory> jitterTrajectory;

    // --- the track's zones -------------------------------------------------------------------
    void OnTriggerEnter(engine::BoxCollider& other) override;
    void OnTriggerExit(engine::BoxCollider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// The car crosses the finish: it stores its time (`TrackTime` of the race) and is finished.
    virtual void Finish();
    /// A ramp's jump: none while in the air; a jump without data (or with bad data) is logged.
    void Jump(const CarJumpAnimationsAsset* data);
    bool isJumping() const { return jumpClock_ >= 0; }
    bool IsDriftAllowed(int side) const { return side < 0 ? driftZonesLeft_ > 0 : side > 0 && driftZonesRight_ > 0; }
    bool isNitroHint() const { return nitroZones_ > 0; }

    // --- drifting ----------------------------------------------------------------------------
    /// The driver asks to drift left / right (both: to the other side); the step keeps them true
    /// only while the drift runs, so a request that a zone does not allow is dropped.
    bool driftLeftRequest = false, driftRightRequest = false;
    bool isDrifting = false;
    int driftSide = 0;  ///< -1 left, 1 right, 0 none
    int DriftingCounter = 0;
    float driftPoints = 0;
    float drifMetersContinuous = 0, drifMetersContinuousMax = 0, drifMetersTotal = 0;
    int zigZagCount = 0;
    float driftingForcedAngle = 0;  ///< degrees, the body's turn into the drift
    Notification DriftActivated;
    float wheelAngle = 0;     ///< degrees of the front wheels
    float wheelAngleMax = 0;  ///< degrees
    float wheelSpinAngle = 0; ///< degrees the wheels have turned, modulo 360
    float bodyPitch = 0, bodyRoll = 0;  ///< degrees, as the pose applies them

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
    /// Every modifier but the nitro tank (which `StepNitro` runs) advances its clock.
    void TickModifiers(float seconds);
    /// The race kinds' step: zones, drift, jump, the drive along the lane, wheels.
    void StepRaceCar(bool wantsNitro, float seconds);
    /// A zone the car enters or leaves (a trigger's object, or a ramp's).
    virtual void OnZone(engine::GameObject& zone, bool entered);
    virtual void OnJumped() {}
    virtual void OnRacePhase(Events::Event& e);
    /// The wheels roll by the speed; with `steer` the front wheels also follow the steering.
    void StepWheels(float seconds, bool steer);

private:
    bool TrackUsable();
    void Place(float time, bool sweep);
    void ApplyPose(bool sweep);
    engine::Rigidbody* OwnRigidbody();
    void StepBrakeZone();
    void StepDrift(float seconds);
    void StartDrift(int side);
    void EndDrift();
    void StepJump(float seconds);

    CarParams params_;
    engine::Handle<BrakeTrigger> brakeZone_;
    int driftZonesLeft_ = 0, driftZonesRight_ = 0, nitroZones_ = 0;
    int lastDriftSide_ = 0;
    float sinceDriftEnd_ = 1e9f;
    float jumpClock_ = -1, jumpDuration_ = 0, jumpHeight_ = 0, jumpPitch_ = 0;
    bool listening_ = false;
    bool inBrakeZone_ = false;
    engine::Vector3 roadPosition_;
    engine::Quaternion roadRotation_, bodyRotation_;
    float bodyLift_ = 0;
    std::vector<float> laneTimes_;  // where each lane passes beside the car, searched onwards
    std::vector<float> laneOffsets_;  // a step's lane offsets, kept for their storage
    bool trackLogged_ = false;
    // The object's first live body, asked every step: it stays the first while it lives, as
    // components are only ever appended, so it is searched for only when there is none.
    LiveComponent<engine::Rigidbody> rigidbody_;
};
