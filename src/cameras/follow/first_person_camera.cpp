/** @file first_person_camera.cpp The fly camera's turn, walk and zoom. */
#include "cameras/follow/first_person_camera.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/world_pose.h"

// Flies the camera by mouse and keys. The starting pitch and yaw come from the object's rotation,
// so the first drag continues from there. Each late update turns first, then moves along the
// rotation just set, then changes the field of view.
void FirstPersonCamera::Start() {
    if (auto* lens = gameObject().GetComponent<engine::Camera>()) camera = lens->GetHandle<engine::Camera>();
    const engine::Vector3 angles = engine::Rotation::EulerAngles(engine::WorldPose::Rotation(gameObject()));
    pitch = angles.x;
    yaw = angles.y;
}

void FirstPersonCamera::LateUpdate() {
    using engine::Input;
    using engine::KeyCode;
    const float dt = engine::Time::DeltaTime();
    if (Input::GetMouseButton(0)) {
        // Mouse movement is already an amount per frame, so it is not scaled by time: 0.2 at
        // sensitivity 15 turns 3 degrees. `MouseX` leaves the pitch alone and `MouseY` the yaw.
        if (axes != RotationAxes::MouseX) pitch -= Input::GetAxis("Mouse Y") * sensitivityY;
        if (axes != RotationAxes::MouseY) yaw += Input::GetAxis("Mouse X") * sensitivityX;
        engine::WorldPose::SetRotation(gameObject(), engine::Rotation::Euler(pitch, yaw, rotationZ));
    }
    const engine::Quaternion rotation = engine::WorldPose::Rotation(gameObject());
    engine::Vector3 move;
    if (Input::GetKey(KeyCode::E)) move = move + engine::Vector3{0, 1, 0};
    if (Input::GetKey(KeyCode::Q)) move = move - engine::Vector3{0, 1, 0};
    if (Input::GetKey(KeyCode::W)) move = move + rotation * engine::Vector3{0, 0, 1};
    if (Input::GetKey(KeyCode::S)) move = move - rotation * engine::Vector3{0, 0, 1};
    if (Input::GetKey(KeyCode::D)) move = move + rotation * engine::Vector3{1, 0, 0};
    if (Input::GetKey(KeyCode::A)) move = move - rotation * engine::Vector3{1, 0, 0};
    // Opposite keys cancel out, and then the position is not written. One key at speed 20 moves 1
    // unit in 0.05 s.
    if (move != engine::Vector3{})
        engine::WorldPose::SetPosition(gameObject(), engine::WorldPose::Position(gameObject()) + move * (walkSpeed * dt));
    const float scroll = Input::GetAxis("Mouse ScrollWheel");
    // Only the direction of the scroll counts, not its size: at speed 20 a frame of 0.02 s changes
    // the view by 0.4 degrees.
    if (engine::Camera* lens = camera.Get(); lens && scroll != 0)
        lens->fieldOfView += (scroll > 0 ? 1.0f : -1.0f) * fovSpeed * dt;
}
