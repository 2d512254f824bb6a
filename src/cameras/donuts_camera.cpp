/** @file donuts_camera.cpp The donuts follow camera. */
#include "cameras/donuts_camera.h"

#include "engine/rotation.h"
#include "engine/world_pose.h"

// Stores the world offset between camera and target once, then rebuilds the whole pose from the
// target's present position in each late update, so no error builds up. The offset does not turn
// with the target.
void DonutsCamera::Init(engine::GameObject& target) {
    target_ = target.GetHandle();
    startOffset_ = engine::WorldPose::Position(gameObject()) - engine::WorldPose::Position(target);
    LateUpdate();
}

void DonutsCamera::LateUpdate() {
    engine::GameObject* t = target_.Get();
    if (!t) return;
    const engine::Vector3 focus = engine::WorldPose::Position(*t);
    const engine::Vector3 shift = epicenterMove ? epicenterMove() : engine::Vector3{};
    const engine::Vector3 at = focus + startOffset_ + shift;
    engine::WorldPose::SetPosition(gameObject(), at);
    // The shift moves the camera but not the point it looks at, so it also changes the viewing
    // angle.
    engine::WorldPose::SetRotation(gameObject(), engine::Rotation::LookRotation(focus - at));
}
