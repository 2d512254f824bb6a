/** @file race_camera_module_start_moving.cpp The rolling start's fly-in. */
#include "race/screens/camera/race_camera_module_start_moving.h"

#include <algorithm>

#include "car/drive/car_control.h"
#include "car/track/trajectory.h"
#include "engine/angle_math.h"
#include "engine/rotation.h"
#include "engine/rotation_interpolation.h"
#include "engine/time.h"
#include "engine/world_pose.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera.h"

// Flies the camera from a point 100 m ahead of the car to one 60 m ahead, over two seconds, while
// it turns to keep the car in view. Start launches the routine and Stop cancels it; `isActive`
// makes repeated calls to either harmless. The routine writes position, rotation and fov once per
// frame and clears `isActive` itself when it ends.
void RaceCameraModuleStartMoving::Start() {
    if (isActive) return;
    isActive = true;
    animation_ = raceCamera.StartRoutine(Animation());
}

void RaceCameraModuleStartMoving::Stop() {
    if (!isActive) return;
    isActive = false;
    raceCamera.StopRoutine(animation_);
}

engine::Routine RaceCameraModuleStartMoving::Animation() {
    constexpr float kLength = 2, kAhead = 100, kModifierSpeed = 30;
    CarControl* car = Target();
    if (car && car->trajectory) {
        const Trajectories::Trajectory& lane = *car->trajectory;
        // On a lane 1000 m long this is 0.001, so the shot starts at `t0` + 0.1 and ends at `t0` +
        // 0.06. A lane without length gives 0 instead of a division by zero.
        const float perMetre = lane.Distance > 0 ? 1 / lane.Distance : 0;
        const float t0 = car->trajectoryTime;
        const RaceCameraRaceSettings& s = raceCamera.RaceSettings();
        const engine::Vector3 startPosition = lane.TransformOffset(t0 + kAhead * perMetre, {-5, 7, 0});
        const engine::Quaternion look = engine::Rotation::LookRotation(engine::WorldPose::Position(car->gameObject()) - startPosition);
        const engine::Quaternion startRotation = engine::Rotation::Multiply(look, engine::Rotation::AngleAxis(15, {0, 0, 1}));
        const engine::Vector3 endPosition = lane.TransformOffset(t0 + kLength * kModifierSpeed * perMetre, {s.minDistance, 1.2f, 0});
        for (float t = 0; t < kLength; t += engine::Time::DeltaTime()) {
            const float c = std::clamp(t / kLength, 0.0f, 1.0f);
            position = engine::Mathf::Lerp(startPosition, endPosition, c);
            // Read anew each frame, because the car moves while both ends of the flight stay
            // fixed.
            const engine::Vector3 lookPoint = CameraTarget::ObjectPoint(*car, raceCamera.assetDirty->playerStartMovingLookAt);
            // The 15 degree roll belongs to the start rotation only, so it fades out as `c` grows.
            rotation = engine::Rotation::Lerp(startRotation, engine::Rotation::LookRotation(lookPoint - position), c);
            fov = raceCamera.FitFov(s.fovStart);
            co_yield nullptr;
        }
    }
    // Also reached at once without a car or lane, so a later Start is not refused.
    isActive = false;
}
