/** @file race_camera_module_before_start_lights.cpp The rival fly-bys of a standing start. */
#include "race/screens/camera/race_camera_module_before_start_lights.h"

#include <algorithm>

#include "car/drive/car_control.h"
#include "car/track/trajectory.h"
#include "core/console.h"
#include "engine/angle_math.h"
#include "engine/time.h"
#include "race/screens/camera/camera_shot_math.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_race.h"

using engine::Mathf::Lerp;

void RaceCameraModuleBeforeStartLights::Start() {
    if (isActive) return;
    isActive = true;
    // Gives the module a valid pose even when no rival gets a shot.
    AdoptParameters();
    animation_ = raceCamera.StartRoutine(Animation());
}

void RaceCameraModuleBeforeStartLights::Stop() {
    if (!isActive) return;
    isActive = false;
    raceCamera.StopRoutine(animation_);
}

engine::Routine RaceCameraModuleBeforeStartLights::Animation() {
    for (std::size_t index = 0;; ++index) {
        // Race and rivals are read afresh for each index, because a shot spans many frames and the
        // list may change meanwhile. No race means an empty list, which ends the routine.
        const IRaceCameraRace* race = IRaceCameraRace::Current();
        const auto bots = race ? race->Bots() : std::vector<IRaceCameraRace::Bot>{};
        if (index >= bots.size()) break;
        const auto bot = bots[index];
        if (!bot.control || bot.visualMode != CarVisualMode::DEFAULT || !bot.control->trajectory) continue;
        const auto lane = bot.control->trajectory;
        const std::string laneId = lane->trajectoryInfo ? lane->trajectoryInfo->id : std::string();
        const RivalStartCareerCutscene* shot = nullptr;
        for (const auto& record : raceCamera.assetDirty->rivalsStartCutscenes)
            if (record.trajectory == laneId) {
                // The first record for a lane wins; later duplicates are not looked at.
                shot = &record;
                break;
            }
        if (!shot) {
            Console::Warning("[RaceCameraModuleBeforeStartLights] No rival start shot for lane " + laneId);
            // Moves on without yielding, so a rival without a shot costs no frame.
            continue;
        }
        // The strict comparison also covers an animationTime of zero: no step runs and nothing is
        // divided by it.
        for (float t = 0; t < shot->animationTime; t += engine::Time::DeltaTime()) {
            // Halfway through the shot the curve is read at 0.5. A curve that overshoots to 1.2
            // counts as 1, so the camera stays between the two authored ends.
            const float u = std::clamp(shot->curve.Evaluate(t / shot->animationTime), 0.0f, 1.0f);
            CarControl& car = *bot.control;
            // The camera hangs on the lane at the car's place while the look point belongs to the
            // car, so both are worked out again each frame.
            position = lane->TransformOffset(car.trajectoryTime, Lerp(shot->first.offset, shot->last.offset, u));
            fov = Lerp(shot->first.fov, shot->last.fov, u);
            const engine::Vector3 look = CameraTarget::ObjectPoint(car, Lerp(shot->first.lookAtOffset, shot->last.lookAtOffset, u));
            rotation = CameraShotMath::LookPose(position, look, Lerp(shot->first.zDelta, shot->last.zDelta, u));
            co_yield nullptr;
        }
    }
    // Releases whoever waits on the module; a later Stop then does nothing and the last pose
    // stays.
    isActive = false;
}
