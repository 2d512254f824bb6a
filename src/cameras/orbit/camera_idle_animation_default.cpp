/** @file camera_idle_animation_default.cpp The wobble's legs. */
#include "cameras/orbit/camera_idle_animation_default.h"

#include <algorithm>
#include <cmath>

#include "engine/angle_math.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/world_pose.h"

namespace {
// Sways the object in eased legs, each from the previous leg's end to a new random rotation.
// Targets are drawn about the rotation stored on enabling, not about the last one, so the sway
// cannot wander off.
float SineInOut(float t) { return 0.5f - std::cos(t * 3.14159f) * 0.5f; }
float Around(float centre, float range) { return centre + engine::Random::Range(-range, range); }
}  // namespace

void CameraIdleAnimationDefault::OnEnable() {
    initial = start = end = engine::Rotation::EulerAngles(engine::WorldPose::Rotation(gameObject()));
    // A full timer makes the first LateUpdate draw a leg at once.
    time = totalTime;
}

void CameraIdleAnimationDefault::LateUpdate() {
    time += engine::Time::DeltaTime();
    float t = totalTime > 0 ? std::clamp(time / totalTime, 0.0f, 1.0f) : 1.0f;
    if (t >= 1) {
        time = 0;
        start = end;
        end = {Around(initial.x, maxRange.x), Around(initial.y, maxRange.y), Around(initial.z, maxRange.z)};
        // This frame shows the new leg's start, which is the old leg's end, so the join has no
        // jump.
        t = 0;
    }
    // Per axis, as Euler angles: the legs are small, so no axis crosses 0 on the way.
    const float s = SineInOut(t);
    engine::WorldPose::SetRotation(gameObject(), engine::Rotation::Euler(engine::Mathf::Lerp(start, end, s)));
}
