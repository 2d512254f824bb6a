/** @file race_camera_module_reach_target.cpp The move from the present shot onto the follow pose. */
#include "race/screens/camera/race_camera_module_reach_target.h"

#include <algorithm>

#include "car/drive/car_control.h"
#include "engine/angle_math.h"
#include "engine/rotation.h"
#include "engine/rotation_interpolation.h"
#include "engine/time.h"
#include "race/screens/camera/camera_shot_math.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera.h"

// Moves the camera from the present shot onto a follow pose that is worked out anew each frame, so
// it meets the car even while the car is moving. Animation blends position, rotation and field of
// view by one curve value and ends by calling Stop. Stop hands the pose reached so far to the
// camera, whether the move is complete or was cut short.
void RaceCameraModuleReachTarget::Start() {
    if (isActive) return;
    isActive = true;
    AdoptParameters();
    animation_ = raceCamera.StartRoutine(Animation());
}

void RaceCameraModuleReachTarget::Stop() {
    if (!isActive) return;
    isActive = false;
    raceCamera.StopRoutine(animation_);
    raceCamera.SetParameters(position, rotation, fov);
}

engine::Routine RaceCameraModuleReachTarget::Animation() {
    // The shared pointer keeps these settings alive across the yields, even if the camera switches
    // to another entry meanwhile.
    const std::shared_ptr<RaceCameraRaceSettings> held = raceCamera.raceSettings;
    const RaceCameraRaceSettings& s = *held;
    CarControl* car = Target();
    if (car) {
        const engine::Vector3 offset = s.targetOffset + engine::Vector3{1, 0, 0} * CameraTarget::DriftShare(*car);
        const engine::Vector3 startPosition = position;
        const engine::Quaternion startRotation = rotation;
        const float startFov = fov;
        // The starting roll is kept in the target, so the horizon does not tilt during the move.
        const float startRoll = CameraShotMath::Euler(startRotation).z;
        // A zero reachTargetTime skips the loop, and with it the division by that time.
        for (float t = 0; t < s.reachTargetTime; t += engine::Time::DeltaTime()) {
            const float e = std::clamp(s.reachTargetCurve.Evaluate(t / s.reachTargetTime), 0.0f, 1.0f);
            // Follow distance by speed: limits 4 and 6 give 5 at speed 50, and never more than 6.
            const float distance = std::clamp(s.minDistance + car->speed / 100 * (s.maxDistance - s.minDistance),
                                              std::min(s.minDistance, s.maxDistance), std::max(s.minDistance, s.maxDistance));
            // The heading lies half way between the car's own and that of its trajectory, so a
            // sliding car turns the view by only half its angle.
            const float yaw = s.yAngle + CameraShotMath::Euler(engine::Rotation::Lerp(car->mainRotation, car->trajectoryRotation, 0.5f)).y;
            const engine::Quaternion targetRotation = engine::Rotation::Euler(s.xAngle, yaw, startRoll);
            const engine::Vector3 targetPosition =
                car->mainPositionFinal + car->mainRotation * offset - (targetRotation * engine::Vector3{0, 0, 1}) * distance;
            position = engine::Mathf::Lerp(startPosition, targetPosition, e);
            rotation = engine::Rotation::Lerp(startRotation, targetRotation, e);
            fov = engine::Mathf::Lerp(startFov, raceCamera.FitFov(s.fovDefault), e);
            co_yield nullptr;
        }
    }
    // Also reached without a car; the adopted pose is then handed back unchanged.
    Stop();
}
