/** @file race_camera_module_steady.cpp The tremble while the car waits for green. */
#include "race/screens/camera/race_camera_module_steady.h"

#include <algorithm>

#include "car/drive/car_control.h"
#include "engine/angle_math.h"
#include "engine/random.h"
#include "engine/rotation.h"
#include "engine/rotation_interpolation.h"
#include "engine/time.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_race.h"

// Shakes the camera's rotation by small random angles until the car runs, then eases it back to
// where it began. Start launches this as a routine and Stop cancels it. The module stays active
// through the settling and, for some starts, a further hold, so `isActive` tells when the whole
// shot is over.
void RaceCameraModuleSteady::Start() {
    if (isActive) return;
    isActive = true;
    // Comes before the routine, which takes `rotation` as its resting pose on its first step.
    AdoptParameters();
    animation_ = raceCamera.StartRoutine(Animation());
}

void RaceCameraModuleSteady::Stop() {
    if (!isActive) return;
    isActive = false;
    raceCamera.StopRoutine(animation_);
}

engine::Routine RaceCameraModuleSteady::Animation() {
    constexpr float kSize = 0.15f, kCycle = 0.05f, kSettle = 0.1f;
    CarControl* car = Target();
    float x = kSize, y = kSize;
    const engine::Quaternion base = rotation;
    engine::Quaternion offsetRotation = base;
    // Starting at a full cycle makes the first frame draw an offset at once.
    float cycle = kCycle;
    while (car && !car->IsRunning()) {
        if (cycle >= kCycle) {
            cycle = 0;
            // The sign flips each cycle: after a positive x the next lies between -0.15 and 0
            // degrees.
            x = -engine::Mathf::Sign(x) * engine::Random::Range(0.0f, kSize);
            y = -engine::Mathf::Sign(x) * engine::Random::Range(0.0f, kSize);
        }
        // Built on `base`, not on the last rotation, so the offsets cannot add up to a drift.
        offsetRotation = engine::Rotation::Multiply(base, engine::Rotation::Euler(x, y, 0));
        rotation = engine::Rotation::Lerp(base, offsetRotation, std::clamp(cycle / kCycle, 0.0f, 1.0f));
        co_yield nullptr;
        cycle += engine::Time::DeltaTime();
    }
    const engine::Quaternion last = rotation;
    for (float t = 0; t < kSettle; t += engine::Time::DeltaTime()) {
        rotation = engine::Rotation::Lerp(last, base, t / kSettle);
        co_yield nullptr;
    }
    // The loop ends before its factor reaches 1, so the exact pose is set here.
    rotation = base;
    const bool brake = raceCamera.raceType == RaceType::Brake;
    if (brake || IRaceCameraRace::IsLinedUpStart(IRaceCameraRace::Current())) {
        const float hold = raceCamera.RaceSettings().watchTargetTime;
        for (float t = 0; t < hold; t += engine::Time::DeltaTime()) co_yield nullptr;
    }
    isActive = false;
}
