/** @file race_camera_module_shaking_hands.cpp The hand-held idle sway. */
#include "race/screens/camera/race_camera_module_shaking_hands.h"

#include "core/utils/ease.h"
#include "engine/angle_math.h"
#include "engine/camera.h"
#include "engine/random.h"
#include "engine/random_sphere.h"
#include "engine/rotation.h"
#include "engine/rotation_interpolation.h"
#include "engine/time.h"

// Sways the camera slowly around the pose adopted at Start. LateStep eases from the pose held when
// a sway began to a random one near the base, and draws a new target each time the timer runs out.
void RaceCameraModuleShakingHands::Start() {
    if (isActive) return;
    AdoptParameters();
    position0 = position;
    rotation0 = rotation;
    fov0 = fov;
    // Makes the first LateStep draw a target at once.
    time = duration;
    isActive = true;
}

void RaceCameraModuleShakingHands::Stop() { isActive = false; }

void RaceCameraModuleShakingHands::LateStep() {
    if (time >= duration) {
        time = 0;
        position1 = position;
        rotation1 = rotation;
        fov1 = camera ? camera->fieldOfView : fov;
        // Targets are measured from the base, not from the last sway, so the camera cannot wander
        // off over time.
        position2 = position0 + rotation0 * engine::RandomSphere::InsideUnitSphere() * radius;
        rotation2 = engine::Rotation::Multiply(rotation0, engine::Rotation::AngleAxis(engine::Random::Range(-zAngleMax, zAngleMax), {0, 0, 1}));
        fov2 = fov0;
    }
    // A zero duration gives a share of 1 and avoids the division.
    const float e = Utils::Ease::SineInOut(duration > 0 ? time / duration : 1);
    position = engine::Mathf::Lerp(position1, position2, e);
    rotation = engine::Rotation::Lerp(rotation1, rotation2, e);
    fov = engine::Mathf::Lerp(fov1, fov2, e);
    time += engine::Time::DeltaTime();
}
