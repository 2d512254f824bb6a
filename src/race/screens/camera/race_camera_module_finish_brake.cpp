/** @file race_camera_module_finish_brake.cpp The brake race's finish camera beside the spline. */
#include "race/screens/camera/race_camera_module_finish_brake.h"

#include "car/drive/car_control.h"
#include "core/utils/math_utils.h"
#include "engine/bezier_spline.h"
#include "engine/rotation.h"
#include "race/screens/camera/camera_shot_math.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_race.h"

// Sets a fixed camera beside the car's spline, with separate distances and offsets for a win and a
// loss, then turns it after the car each frame. Without a car or a spline the adopted position is
// kept.
void RaceCameraModuleFinishBrake::Start() {
    if (isActive) return;
    isActive = true;
    AdoptParameters();
    fov = 28;
    CarControl* car = Target();
    const engine::BezierSpline* spline = car ? CameraTarget::TrajectoryBezier(*car) : nullptr;
    if (!spline) return;
    const IRaceCameraRace* race = IRaceCameraRace::Current();
    // A false start counts as a loss whatever the race result says.
    const bool won = !car->isFalseStart && race && race->CheckRaceResult();
    const engine::Vector3 offset = won ? positionOffsetWin : positionOffsetLoose;
    // A local copy, so the car's own time is not touched; the tangent is read at p as it stands
    // after MoveAlong.
    float p = car->trajectoryTime;
    const engine::Vector3 point = spline->MoveAlong(p, won ? distanceTrajectoryWin : distanceTrajectoryLoose);
    const engine::Vector3 tangent = spline->GetTangent(p);
    // The frame faces back along the spline, so a positive z in the offset would move the camera
    // towards the approaching car, and x moves it sideways.
    const engine::Quaternion frame = engine::Rotation::LookRotation(tangent * -1.0f);
    position = Utils::MathUtils::TransformPoint(point, frame, {1, 1, 1}, offset);
}

void RaceCameraModuleFinishBrake::Stop() { isActive = false; }

void RaceCameraModuleFinishBrake::LateStep() {
    if (CarControl* car = Target())
        rotation = CameraShotMath::LookPose(position, CameraTarget::ObjectPoint(*car, targetOffsetLookAt), zAngle);
}
