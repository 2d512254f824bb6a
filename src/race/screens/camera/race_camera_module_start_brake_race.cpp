/** @file race_camera_module_start_brake_race.cpp The brake race's start shot. */
#include "race/screens/camera/race_camera_module_start_brake_race.h"

#include "car/drive/car_control.h"
#include "core/utils/math_utils.h"
#include "engine/angle_math.h"
#include "engine/bezier_spline.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "race/screens/camera/camera_shot_math.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera.h"

namespace {

// The stand pose beside the spline at the car's start; false without a spline.
bool StandPose(const RaceCamera& camera, engine::Vector3& position, engine::Quaternion& rotation, float& fov) {
    // Every output is left as it was when this returns false, so callers can pass the module's own
    // fields directly.
    const CarControl* car = camera.target;
    const engine::BezierSpline* spline = car ? CameraTarget::TrajectoryBezier(*car) : nullptr;
    if (!spline) return false;
    const CameraCutsceneItem& item = camera.assetDirty->playerStartBrakeCutscenes;
    // The frame is taken from the spline at the start time, so the camera's place stays fixed
    // while its aim follows the car.
    const engine::Quaternion frame = engine::Rotation::LookRotation(spline->GetTangent(car->startTime));
    position = Utils::MathUtils::TransformPoint(spline->GetPoint(car->startTime), frame, {1, 1, 1}, item.offset);
    rotation = CameraShotMath::LookPose(position, CameraTarget::ObjectPoint(*car, item.lookAtOffset), item.zDelta);
    fov = item.fov;
    return true;
}

}  // namespace

// Adopts the present view before the routine starts, because Animation reads fov as the start of
// its blend.
void RaceCameraModuleStartBrakeRace::Start() {
    if (isActive) return;
    isActive = true;
    AdoptParameters();
    animation_ = raceCamera.StartRoutine(Animation());
}

void RaceCameraModuleStartBrakeRace::Stop() {
    if (!isActive) return;
    isActive = false;
    raceCamera.StopRoutine(animation_);
    // Stopping early jumps to the finished shot, with the item's full field of view instead of the
    // blended one.
    StandPose(raceCamera, position, rotation, fov);
}

engine::Routine RaceCameraModuleStartBrakeRace::Animation() {
    const float startFov = fov;
    // Without a target the length is 0, so the routine ends at once and never divides by it.
    const float length = raceCamera.target ? CameraTarget::BrakeStartDuration(*raceCamera.target) : 0;
    for (float t = 0; t < length; t += engine::Time::DeltaTime()) {
        // A separate variable keeps StandPose from overwriting fov with the final value: from 60
        // to 30, half way through, the view gets 45.
        float itemFov = fov;
        if (StandPose(raceCamera, position, rotation, itemFov)) fov = engine::Mathf::Lerp(startFov, itemFov, t / length);
        co_yield nullptr;
    }
    // Marks the shot as done, so a later Stop leaves the pose alone and Start can run again.
    isActive = false;
}
