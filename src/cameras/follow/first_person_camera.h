/** @file first_person_camera.h A keyboard-and-mouse fly camera for looking about a scene. */
#pragma once

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/handle.h"

/// While the left mouse button is held the mouse turns it; W, A, S, D move it along its own axes
/// and E, Q up and down; the scroll wheel widens or narrows the field of view. Touches do nothing.
class FirstPersonCamera : public engine::Component {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    float walkSpeed = 20;
    float fovSpeed = 20;
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15;
    float sensitivityY = 15;
    float rotationZ = 0;
    engine::Handle<engine::Camera> camera;
    float pitch = 0, yaw = 0;

protected:
    void Start() override;
    void LateUpdate() override;
};
