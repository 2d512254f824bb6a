/** @file camera_default.cpp The free orbit's input, placement and auto-rotation. */
#include "cameras/orbit/camera_default.h"

#include <algorithm>
#include <cmath>

#include "engine/angle_math.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/world_pose.h"

// Input changes goal values (yaw, pitch and desired distance), and LateUpdate eases the object's
// real rotation and current distance towards them, then places it behind the target along its own
// forward axis. SetPosition reads the goals back from the rotation it has just set, so they start
// out matching the pose. A hold timer links input to auto-rotation: touching the screen zeroes it,
// and yaw drifts only once it reaches motionDelay.
void CameraDefault::SetPosition(const engine::Vector3& rotation, const engine::Vector3& offset) {
    engine::WorldPose::SetRotation(gameObject(), engine::Rotation::Euler(rotation));
    targetOffset = offset;
    const engine::Vector3 angles = engine::Rotation::EulerAngles(engine::WorldPose::Rotation(gameObject()));
    xDeg = angles.y;
    yDeg = angles.x;
}

void CameraDefault::MoveCamera(float dx, float dy) {
    // fmod keeps the sign of its first operand, hence the added turn below: yaw 5 dragged by -100
    // at 0.35 gives -30, which becomes 330.
    xDeg = std::fmod(xDeg + dx * xMoveRate, 360.0f);
    yDeg = std::fmod(yDeg - dy * yMoveRate, 360.0f);
    if (xDeg < 0) xDeg += 360;
    // std::clamp needs ordered bounds; max keeps that true when the limits are set the wrong way
    // round.
    xDeg = std::clamp(xDeg, xMinLimit, std::max(xMinLimit, xMaxLimit));
    yDeg = std::clamp(yDeg, yMinLimit, std::max(yMinLimit, yMaxLimit));
}

// The step scales with the distance: at 10, d = 0.1, a 0.02 s frame and rate 100 move the goal by
// 2, to 8. LateUpdate applies the limits afterwards.
void CameraDefault::PinchZoom(float d) {
    desiredDistance -= engine::Time::DeltaTime() * d * zoomRate * std::abs(desiredDistance);
}

void CameraDefault::ApplyCullDistance() {
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) camera->layerCullDistances = layerCullDistances;
}

void CameraDefault::Start() {
    SetPosition({}, {});
    rotateDir = 1;
    currentDistance = desiredDistance = distance;
    ApplyCullDistance();
}

void CameraDefault::LateUpdate() {
    engine::GameObject* followed = target.Get();
    if (!followed) return;
    const float dt = engine::Time::DeltaTime();
    if (holdTimer < motionDelay) holdTimer += dt;
    const int count = engine::Input::TouchCount();
    if (count > 0) {
        if (count == 1) {
            const engine::Touch touch = engine::Input::GetTouch(0);
            if (touch.phase == engine::TouchPhase::Moved) {
                MoveCamera(touch.deltaPosition.x, touch.deltaPosition.y);
                if (touch.deltaPosition.x > 0) rotateDir = 1;
                else if (touch.deltaPosition.x < 0) rotateDir = -1;
            }
        } else if (count == 2) {
            const float pinch = engine::Input::PinchDelta();
            if (pinch != 0) PinchZoom(pinch * 0.005f);
        }
        holdTimer = 0;
    }
    const engine::Vector3 now = engine::Rotation::EulerAngles(engine::WorldPose::Rotation(gameObject()));
    const float turn = dt * rotationDampening;
    const engine::Quaternion r = engine::Rotation::Euler(engine::Mathf::LerpAngle(now.x, yDeg, turn),
                                                         engine::Mathf::LerpAngle(now.y, xDeg, turn), 0);
    desiredDistance = std::clamp(desiredDistance, minDistance, std::max(minDistance, maxDistance));
    currentDistance = engine::Mathf::Lerp(currentDistance, desiredDistance, dt * zoomDampening);
    engine::WorldPose::SetRotation(gameObject(), r);
    engine::WorldPose::SetPosition(gameObject(), engine::WorldPose::Position(*followed) + targetOffset -
                                                     (r * engine::Vector3{0, 0, 1}) * currentDistance);
    // Runs after placement, so this yaw step first shows in the next frame.
    if (holdTimer >= motionDelay) AutoRotate();
}
