/** @file donuts_car_control.h The donuts car: the needle held in a band turns into speed. */
#pragma once

#include <array>

#include "car/drive/car_control.h"
#include "car/drive/donuts_type.h"
#include "car/drive/race_phase.h"
#include "engine/handle.h"

class Car;
class DonutsInput;
namespace engine {
class GameObject;
}

/// Follows the donuts game's phase. At `StartAnimation` it plays its start animation, at
/// `AfterFinish` its finish animation. During `Go` the needle rises at `kNeedleRate` while
/// anything is held and falls at the same rate otherwise; the speed rises at `kSpeedRise`
/// while the needle is in the increase band and falls at `kSpeedFall` while it is below the
/// stable band. The car fails (the game's `AfterFinish`) at speed `kFailSpeed` or less, with an
/// increase band of zero width, or after `kNoInputTime` without input, unless the game says
/// `dontFailed` (then the speed is held at `kFailSpeed`). In the one-point game the car turns
/// round the centre by its speed in degrees per second; in the two-point game the figure's
/// curves pose it.
class DonutsCarControl : public CarControl {
public:
    static constexpr float TACHOMETER_ANGLE_MIN = 30, TACHOMETER_ANGLE_MAX = 300;
    static constexpr float kNeedleRate = 150;  ///< degrees per second
    static constexpr float kFailSpeed = 40;
    static constexpr float kNoInputTime = 1.5f;
    static constexpr float kStartSpeed = 100;  ///< what the start animation brings the car to
    static constexpr float kSpeedMax = 200;
    static constexpr float kSpeedRise = 40, kSpeedFall = 40;  ///< per second
    static constexpr float kOnePointStartYaw = 90;
    static constexpr float DISTANCE_MIN_ONE_POINT = 1.5f, DISTANCE_MIN_TWO_POINTS = 4;
    /// The car's least distance from the centre in the kind of game.
    static float DISTANCE_MIN(DonutsType type) {
        return type == DonutsType::OnePoint ? DISTANCE_MIN_ONE_POINT : DISTANCE_MIN_TWO_POINTS;
    }

    DonutsInput* input = nullptr;
    float tachometerAngle = TACHOMETER_ANGLE_MIN;
    std::array<float, 2> speedRangeIncrease{180, 250};
    std::array<float, 2> speedRangeStable{90, 300};
    /// The one-point game's heading, degrees; it falls as the car turns.
    float yaw = kOnePointStartYaw;

    /// The centre the car turns round, and the start pose: one-point, centre + (−8, 0, −3)
    /// (in the rotation's frame) at yaw 90; two-point, the figure's pose at the curve time.
    void SetEpicenterAndRotation(engine::GameObject& centre, const engine::Quaternion& rotation);
    /// The start animation (2 s) and the finish animation (1 s).
    void InitModifiers() override;
    void ResetParams() override;
    /// The share of the current donut done: the curve time, or |yaw mod 360| / 360; 0 during
    /// the start animation.
    float DonutProgress() const;
    bool AnyKey() const;
    DonutsType GameType() const;
    RacePhase Phase() const;
    /// Puts the car where the game says: in the one-point game on its circle at `yaw`, in the
    /// two-point game by the figure's curves.
    void PlaceOnFigure();
    /// The pose of the one-point game's start.
    engine::Vector3 OnePointStartPosition() const;
    /// Where the one-point game's circle puts the car at the yaw.
    void OnePointPose(float atYaw, engine::Vector3& position, engine::Quaternion& rotation) const;
    void ApplyPose(const engine::Vector3& position, const engine::Quaternion& rotation);
    float NoInputSeconds() const { return noInput_; }

protected:
    void FixedUpdate() override;

private:
    void StepGo(float seconds);
    engine::Vector3 CentrePosition() const;

    engine::Handle<engine::GameObject> centre_;
    engine::Quaternion rotation_;
    RacePhase seenPhase_ = RacePhase::Init;
    float noInput_ = 0;
};
