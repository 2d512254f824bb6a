/** @file race_camera_module_drag_ready.cpp The drag race move onto the follow pose. */
#include "race/screens/camera/race_camera_module_drag_ready.h"

#include <algorithm>

#include "car/drive/car_control.h"
#include "car/track/trajectory.h"
#include "engine/angle_math.h"
#include "engine/rotation.h"
#include "engine/rotation_interpolation.h"
#include "engine/time.h"
#include "race/screens/camera/camera_shot_math.h"
#include "race/screens/camera/race_camera.h"

void RaceCameraModuleDragReady::Start() {
    if (isActive) return;
    isActive = true;
    // Both ends are fixed once, before the routine runs, so the move does not track a car that
    // drives off during it. Without a target the earlier ends are kept.
    CalculateStartEndParameters();
    animation_ = raceCamera.StartRoutine(Animation());
}

void RaceCameraModuleDragReady::Stop() {
    if (!isActive) return;
    isActive = false;
    raceCamera.StopRoutine(animation_);
    // A move cut short still lands on the end pose, so the follow module takes over from the same
    // place as after a full run.
    CalculateCurrentParameters(1, raceCamera.assetDirty->pvpDragCutscene.thirdCurve);
}

void RaceCameraModuleDragReady::CalculateStartEndParameters() {
    CarControl* car = Target();
    if (!car) return;
    const CameraCutsceneItem& third = raceCamera.assetDirty->pvpDragCutscene.third;
    const auto& d = raceCamera.assetDirty->raceSettingsDrag;
    startPosition = car->mainPositionFinal + car->mainRotation * third.offset;
    // On a lane the look offset follows the lane's frame; without one it is added along the world
    // axes, not turned with the car.
    const engine::Vector3 look = car->trajectory ? car->trajectory->TransformOffset(car->trackProgressTime, third.lookAtOffset)
                                                 : car->mainPositionFinal + third.lookAtOffset;
    startRotation = CameraShotMath::LookPose(startPosition, look, third.zDelta);
    startFov = third.fov;
    // The drag settings are curves, read here at 0 for their opening values. The angles are
    // applied relative to the car's rotation.
    endRotation = engine::Rotation::Multiply(car->mainRotation,
                                             engine::Rotation::Euler(d.xAngle.Evaluate(0), d.yAngle.Evaluate(0), d.zAngle.Evaluate(0)));
    const engine::Vector3 offset{d.targetOffsetX.Evaluate(0), d.targetOffsetY.Evaluate(0), d.targetOffsetZ.Evaluate(0)};
    // Steps back from the followed point along the end view direction, so endRotation must be
    // ready first.
    endPosition = car->mainPositionFinal + car->mainRotation * offset - (endRotation * engine::Vector3{0, 0, 1}) * d.minDistance;
    endFov = raceCamera.FitFov(d.fovDefault);
}

void RaceCameraModuleDragReady::CalculateCurrentParameters(float x, const engine::KeyframeCurve& curve) {
    const float u = std::clamp(curve.Evaluate(x), 0.0f, 1.0f);
    position = engine::Mathf::Lerp(startPosition, endPosition, u);
    rotation = engine::Rotation::Lerp(startRotation, endRotation, u);
    fov = engine::Mathf::Lerp(startFov, endFov, u);
}

engine::Routine RaceCameraModuleDragReady::Animation() {
    const auto& shots = raceCamera.assetDirty->pvpDragCutscene;
    const float duration = shots.thirdAnimationTime;
    for (float t = 0; t <= duration; t += engine::Time::DeltaTime()) {
        // With no duration the loop still runs once at t = 0; this avoids dividing zero by zero
        // and goes straight to the end.
        CalculateCurrentParameters(duration > 0 ? t / duration : 1, shots.thirdCurve);
        co_yield nullptr;
    }
    // Frame steps rarely hit the end: with a duration of 1 and steps of 0.4 the last x is 0.8, so
    // the end is set explicitly.
    CalculateCurrentParameters(1, shots.thirdCurve);
    isActive = false;
}
