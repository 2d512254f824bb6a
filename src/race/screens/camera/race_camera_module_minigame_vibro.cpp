/** @file race_camera_module_minigame_vibro.cpp The view shaking with the wheel revs of the tyre minigame. */
#include "race/screens/camera/race_camera_module_minigame_vibro.h"

#include <algorithm>

#include "car/drive/car_control.h"
#include "car/track/trajectory.h"
#include "engine/angle_math.h"
#include "engine/rotation.h"
#include "engine/rotation_interpolation.h"
#include "engine/time.h"
#include "race/screens/camera/camera_shot_math.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_race.h"

// Turns the camera to the minigame's aim, shakes it for four seconds by an amount tied to wheel
// revs, then settles it back on the aim. All of this is one routine that writes only the rotation,
// while the position stays as adopted by Start. The routine clears isActive at its end, so a later
// Stop has nothing to do.
void RaceCameraModuleMinigameVibro::Start() {
    if (isActive) return;
    isActive = true;
    AdoptParameters();
    animation_ = raceCamera.StartRoutine(Animation());
}

void RaceCameraModuleMinigameVibro::Stop() {
    if (!isActive) return;
    isActive = false;
    raceCamera.StopRoutine(animation_);
}

engine::Routine RaceCameraModuleMinigameVibro::Animation() {
    constexpr float kTurn = 0.3f, kVibration = 4.0f, kSize = 0.5f, kCycle = 0.05f;
    CarControl* car = Target();
    const engine::Quaternion start = rotation;
    // Uses the second item of the list, so the list must hold at least two.
    const CameraCutsceneItem& aim = raceCamera.assetDirty->pvpDragCutscene.second[1];
    const IRaceCameraRace* race = IRaceCameraRace::Current();
    const auto central = race ? race->CentralTrajectory() : nullptr;
    const float time = car ? car->trackProgressTime : 0;
    // Without a centre line the offset itself serves as the world point to look at.
    const engine::Vector3 lookPoint = central ? central->TransformOffset(time, aim.lookAtOffset) : aim.lookAtOffset;
    const engine::Quaternion base = CameraShotMath::LookPose(position, lookPoint, aim.zDelta);
    for (float t = 0;; t += engine::Time::DeltaTime()) {
        // The time is capped and the exit test comes after this line, so the turn ends exactly on
        // base.
        rotation = engine::Rotation::Lerp(start, base, std::min(t, kTurn) / kTurn);
        if (t >= kTurn) break;
        co_yield nullptr;
    }
    float x = 0, y = 0, cycle = kCycle;
    engine::Quaternion last = base;
    for (float total = 0; total < kVibration; total += engine::Time::DeltaTime()) {
        if (cycle >= kCycle) {
            cycle = 0;
            const float rpm = car ? CameraTarget::WheelRpm(*car) : 0;
            // The negative divisor flips the sign each cycle while the revs are positive: at 400
            // rpm x changes between 1 and -1 degree. y is computed from the new x and so has the
            // opposite sign to it.
            x = engine::Mathf::Sign(x) * kSize * rpm / -200;
            y = engine::Mathf::Sign(x) * kSize * rpm / -200;
        }
        last = engine::Rotation::Multiply(base, engine::Rotation::Euler(x, y, 0));
        rotation = engine::Rotation::Lerp(base, last, std::clamp(cycle / kCycle, 0.0f, 1.0f));
        co_yield nullptr;
        cycle += engine::Time::DeltaTime();
    }
    // The shake can stop in mid-swing, so the way back starts from the rotation last shown.
    const engine::Quaternion from = rotation;
    for (float t = 0; t < kTurn; t += engine::Time::DeltaTime()) {
        rotation = engine::Rotation::Lerp(from, base, t / kTurn);
        co_yield nullptr;
    }
    // The loop above ends before its share reaches 1; this removes the remainder.
    rotation = base;
    isActive = false;
}
