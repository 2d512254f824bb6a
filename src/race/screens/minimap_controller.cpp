/** @file minimap_controller.cpp Building the minimap's line and easing its camera. */
#include "race/screens/minimap_controller.h"

#include <algorithm>
#include <limits>

#include "car/track/trajectory.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/line_renderer.h"
#include "engine/rotation.h"
#include "engine/rotation_interpolation.h"
#include "engine/time.h"
#include "engine/world_pose.h"

namespace {

// Draws the stretch of track around a given time as a line and guides a camera over it.
// UpdateSegmented cuts and scales the points, places the marker and derives the desired camera
// pose from the marker's rotation. That pose is the shared state: Update eases the camera toward
// it frame by frame, while SetCameraImidiate jumps to it. Awake sets it to the camera's current
// pose, so the camera holds still until UpdateSegmented supplies another.
engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to,
                            float maxDistance) {
    const engine::Vector3 d = to - from;
    const float length = d.Magnitude();
    // Returning the target itself ends the approach exactly and keeps a zero length out of the
    // division.
    if (length <= maxDistance || length == 0) return to;
    return from + d * (maxDistance / length);
}

}  // namespace

void MinimapController::Awake() {
    if (engine::Camera* c = camera.Get()) {
        cameraPositionDesired = engine::WorldPose::Position(c->gameObject());
        cameraRotationDesired = engine::WorldPose::Rotation(c->gameObject());
    }
}

void MinimapController::UpdateSegmented(const Trajectories::Trajectory* trajectory,
                                        float playerTime, float minTime, float maxTime) {
    if (!trajectory) return;
    // With the default 0.2 either way, player time 10 in a range of 0 to 60 gives 9.8 to 10.2; at
    // 0.1 the start is held at 0. minTime must not exceed maxTime.
    const int end =
        trajectory->GetIndexAtTime(std::clamp(playerTime + timeDiffForward, minTime, maxTime));
    const int start =
        trajectory->GetIndexAtTime(std::clamp(playerTime - timeDiffBack, minTime, maxTime));
    pointListTemp.clear();
    // The step is at least 1, since zero or less would never reach the end. Indices 1000 to 1400
    // in steps of 150 give 1000, 1150 and 1300; the end index is left out.
    for (int i = start; i < end; i += std::max(pointsStep, 1))
        pointListTemp.push_back(trajectory->GetPointByIndex(i) / sizeScale);
    engine::LineRenderer* line = lineRenderer.Get();
    if (line) line->SetPositions(pointListTemp);

    const int i = trajectory->GetIndexAtTime(playerTime);
    const engine::Vector3 p = trajectory->GetPointByIndex(i) / sizeScale;
    const engine::Vector3 d = trajectory->GetPointByIndex(i + 1) / sizeScale - p;
    // Only points that practically coincide fail this test. They give no direction, so the
    // rotations set earlier are kept.
    const bool turns = d.Magnitude() > std::numeric_limits<float>::min();
    // Raises the marker by half the line's width.
    const engine::Vector3 markerPosition =
        p + engine::Vector3{0, 1, 0} * ((line ? line->startWidth : 0) * 0.5f);
    engine::Quaternion markerRotation;
    if (engine::GameObject* marker = playerMarker.Get()) {
        engine::WorldPose::SetPosition(*marker, markerPosition);
        if (turns) {
            // Forward down onto the map, up along the track.
            const engine::Quaternion look = engine::Rotation::LookRotation(d);
            engine::WorldPose::SetRotation(
                *marker,
                engine::Rotation::Multiply(look, engine::Rotation::AngleAxis(90, {1, 0, 0})));
        }
        // Read back from the marker, so that without a new direction its previous rotation still
        // serves the camera.
        markerRotation = engine::WorldPose::Rotation(*marker);
    } else if (turns) {
        markerRotation = engine::Rotation::Multiply(engine::Rotation::LookRotation(d),
                                                    engine::Rotation::AngleAxis(90, {1, 0, 0}));
    }
    const engine::Vector3 forward = markerRotation * engine::Vector3{0, 0, 1};
    const engine::Vector3 up = markerRotation * engine::Vector3{0, 1, 0};
    const float far = camera ? camera->farClipPlane : 0;
    // The marker's forward points down, so stepping back along it lifts the camera: a far plane of
    // 10 with coefficient 0.5 puts it 5 units above flat track.
    cameraPositionDesired =
        markerPosition - forward * (far * clipPlainCoeff) - up * moveBackwardOffset;
    // An offset above 1 aims the camera at a point ahead of the marker; otherwise it shares the
    // marker's rotation.
    if (turns)
        cameraRotationDesired =
            lookForwardOffset > 1
                ? engine::Rotation::LookRotation(markerPosition + up * lookForwardOffset -
                                                 cameraPositionDesired)
                : markerRotation;
    if (isFirstTime) {
        SetCameraImidiate();
        isFirstTime = false;
    }
}

void MinimapController::SetCameraImidiate() {
    if (engine::Camera* c = camera.Get()) {
        engine::WorldPose::SetPosition(c->gameObject(), cameraPositionDesired);
        engine::WorldPose::SetRotation(c->gameObject(), cameraRotationDesired);
    }
}

void MinimapController::Update() {
    engine::Camera* c = camera.Get();
    if (!c) return;
    const float dt = engine::Time::DeltaTime();
    engine::GameObject& object = c->gameObject();
    engine::Vector3 position = engine::WorldPose::Position(object);
    // The blend slows as the gap closes and would never quite arrive, so a fixed step of 0.2 units
    // a second follows to finish the move.
    position = engine::Vector3::LerpUnclamped(position, cameraPositionDesired,
                                              std::clamp(dt * 0.85f, 0.0f, 1.0f));
    engine::WorldPose::SetPosition(object, MoveTowards(position, cameraPositionDesired, dt * 0.2f));
    engine::Quaternion rotation = engine::WorldPose::Rotation(object);
    // Differences of up to one degree are left alone. Beyond that a blend is followed by a turn of
    // at most 30 degrees a second.
    if (engine::Rotation::Angle(rotation, cameraRotationDesired) > 1) {
        rotation = engine::Rotation::Lerp(rotation, cameraRotationDesired, dt * 0.85f);
        engine::WorldPose::SetRotation(
            object, engine::Rotation::RotateTowards(rotation, cameraRotationDesired, dt * 30));
    }
}
