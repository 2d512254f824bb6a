/** @file race_camera_module_during_start_lights.cpp The player's start-line shot. */
#include "race/screens/camera/race_camera_module_during_start_lights.h"

#include "car/drive/car_control.h"
#include "car/track/trajectory.h"
#include "core/console.h"
#include "engine/angle_math.h"
#include "engine/time.h"
#include "race/screens/camera/camera_shot_math.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_race.h"

// Frames the player's car at the start line while the field of view glides from its present value
// to that of the shot. Start launches Animation, which asks ApplyPlayerStartStandSettings for the
// pose every frame and blends fov itself. Stop cuts the blend short and takes the final pose at
// once; once the routine has run out, isActive is already false and Stop does nothing.
void RaceCameraModuleDuringStartLights::Start() {
    if (isActive) return;
    isActive = true;
    AdoptParameters();
    animation_ = raceCamera.StartRoutine(Animation());
}

void RaceCameraModuleDuringStartLights::Stop() {
    if (!isActive) return;
    isActive = false;
    raceCamera.StopRoutine(animation_);
    if (ApplyPlayerStartStandSettings()) fov = poseFov_;
}

bool RaceCameraModuleDuringStartLights::ApplyPlayerStartStandSettings() {
    CarControl* car = Target();
    if (!car || !car->trajectory) return false;
    const bool linedUp = IRaceCameraRace::IsLinedUpStart(IRaceCameraRace::Current());
    const std::string laneId = car->trajectory->trajectoryInfo ? car->trajectory->trajectoryInfo->id : std::string();
    for (const auto& record : raceCamera.assetDirty->playerStartCutscenes) {
        if (record.trajectory != laneId) continue;
        // Each lane record holds two shots, one for a lined-up start and one for the other kind.
        const CameraCutsceneItem& item = linedUp ? record.line : record.piloton;
        // The place depends on the start time, not on where the car is now, so the camera stands
        // still and only turns with the moving car.
        position = car->trajectory->TransformOffset(car->startTime, item.offset);
        rotation = CameraShotMath::LookPose(position, CameraTarget::ObjectPoint(*car, item.lookAtOffset), item.zDelta);
        // Kept apart from fov so that Animation can blend towards it.
        poseFov_ = item.fov;
        return true;
    }
    return false;
}

engine::Routine RaceCameraModuleDuringStartLights::Animation() {
    const float startFov = fov;
    CarControl* car = Target();
    const float duration = car ? CameraTarget::StandingStartDuration(*car) : 0;
    // Tried once before the loop so that a lane without a record is reported once, not every
    // frame.
    if (car && car->trajectory && !ApplyPlayerStartStandSettings()) {
        const auto& info = car->trajectory->trajectoryInfo;
        Console::Warning("[RaceCameraModuleDuringStartLights] No player start shot for lane " + (info ? info->id : std::string()));
    }
    // Without a car the duration is 0, so the loop and its division are skipped.
    for (float t = 0; t < duration; t += engine::Time::DeltaTime()) {
        if (ApplyPlayerStartStandSettings()) fov = engine::Mathf::Lerp(startFov, poseFov_, t / duration);
        co_yield nullptr;
    }
    isActive = false;
}
