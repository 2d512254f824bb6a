/** @file camera_default.h A free orbit camera following a target, with drag, pinch and frame-counted auto-rotation. */
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/vector3.h"

/// A general scene component: without a target it does nothing.
class CameraDefault : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    float distance = 10;
    float maxDistance = 11, minDistance = 1;
    float xSpeed = 20, ySpeed = 20;
    float xMinLimit = 0, xMaxLimit = 360;
    float yMinLimit = 0, yMaxLimit = 60;
    float zoomRate = 100;
    float zoomDampening = 3, rotationDampening = 3;
    float xMoveRate = 0.35f, yMoveRate = 0.35f;
    float motionDelay = 1.5f;
    /// Degrees of yaw a frame, so the speed follows the frame rate.
    float autoRotateRate = 0.1f;
    std::array<float, 32> layerCullDistances{};
    bool showEditLayers = true;
    float xDeg = 0, yDeg = 0;
    float currentDistance = 0, desiredDistance = 0;
    engine::Vector3 targetOffset;
    float holdTimer = 0;
    float rotateDir = 1;

    void SetPosition(const engine::Vector3& rotation, const engine::Vector3& offset);
    void MoveCamera(float dx, float dy);
    void PinchZoom(float d);
    void ResetHoldTimer() { holdTimer = 0; }
    bool InMotion() const { return holdTimer >= motionDelay; }
    void AutoRotate() { xDeg += autoRotateRate * rotateDir; }
    void ApplyCullDistance();

protected:
    void Start() override;
    void LateUpdate() override;
};
