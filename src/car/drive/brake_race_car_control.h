/** @file brake_race_car_control.h The brake race's car: pedals, a spline and a finish zone. */
#pragma once

#include <memory>

#include "car/drive/car_control.h"
#include "engine/bezier_spline.h"

/// Rides its spline (`trajectoryTime` is the spline's parameter) from `startTime`. From `Go` on
/// the throttle pedal pulls, the brake pedal brakes at `kBrakeDeceleration`, and with neither
/// the car rolls out at `kRollDeceleration`. While running it finishes when it stands still in
/// the zone tagged "Finish", or at once when it enters "FinishPoint" (which also clears the
/// in-zone flag: it went past). After the finish it brakes to a standstill.
class BrakeRaceCarControl : public CarControl {
public:
    static constexpr float kBrakeDeceleration = 10;  ///< m/s² with the brake pedal held
    static constexpr float kRollDeceleration = 1;    ///< m/s² with no pedal held
    /// Seconds of half pull after a launch at the top of the start needle.
    static constexpr float kLaunchSlipTime = 1;
    /// How fast a launch's lost grip comes back, per second.
    static constexpr float kGripRecovery = 0.5f;
    static constexpr const char* kStartLightsGo = "START_LIGHTS_GO";

    std::shared_ptr<const engine::BezierSpline> trajectoryBezier;
    bool requestedBrake = false;
    bool requestedAccelerate = false;
    /// Set by the start lights at the green light: the pull's share (it recovers towards 1) and
    /// the share of `kLaunchSlipTime` the wheels slip for.
    float gripCoeff = 1;
    float controlCoeff = 0;
    /// The start needle's revs, 0 to 1, for the engine's sound while the lights count down.
    float startLightsRpmPercent = 0;

    /// The start roll, the launch squeal, the false-start loss and the nitro tank.
    void InitModifiers() override;
    void ResetParams() override;
    /// Stops pulling, brakes, marks the car finished and keeps the race's time since `Go`.
    void Finish() override;
    /// On its spline at that parameter, heading along the tangent, applied to the body.
    void SetPositionAndRotation(float time);
    bool IsInFinishZone() const { return inFinishZone_; }
    /// Moves the car on along its spline by that many metres (swept).
    void MoveAlong(float metres);
    /// Degrees the body is turned off the spline's heading (the false-start loss).
    float lossYaw = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    /// Only the finish zones count on the brake track.
    void OnZone(engine::GameObject& zone, bool entered) override;

private:
    void OnStartLightsGo(Events::Event& e);
    bool SplineUsable();
    void Place(float time, bool sweep);

    bool inFinishZone_ = false;
    bool splineLogged_ = false;
    bool listening_ = false;
};
