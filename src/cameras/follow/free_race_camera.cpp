/** @file free_race_camera.cpp The minimal follow camera's step. */
#include "cameras/follow/free_race_camera.h"

#include "engine/angle_math.h"
#include "engine/game_object.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/world_pose.h"

// Runs the same follow step from whichever update phases are switched on, by default only the late
// one. The switches are independent, so with two on the camera steps in both phases.
void FreeRaceCamera::Update() {
    if (advancedOptions.UseUpdate) Follow(engine::Time::DeltaTime());
}

void FreeRaceCamera::FixedUpdate() {
    if (advancedOptions.UseFixedUpdate) Follow(engine::Time::FixedDeltaTime());
}

void FreeRaceCamera::LateUpdate() {
    if (advancedOptions.UseLateUpdate) Follow(engine::Time::DeltaTime());
}

void FreeRaceCamera::Follow(float seconds) {
    if (engine::GameObject* to = positionTarget.Get()) {
        const engine::Vector3 at = engine::WorldPose::Position(gameObject());
        // The step is a share of the gap that is left: 0.02 s at smoothing 6 covers 12% of it, so
        // the camera slows as it closes in.
        engine::WorldPose::SetPosition(gameObject(), engine::Mathf::Lerp(at, engine::WorldPose::Position(*to), seconds * smoothing));
    }
    // Aimed after the move, from the new position.
    if (engine::GameObject* look = lookAtTarget.Get())
        engine::WorldPose::SetRotation(gameObject(), engine::Rotation::LookRotation(engine::WorldPose::Position(*look) -
                                                                                    engine::WorldPose::Position(gameObject())));
}
