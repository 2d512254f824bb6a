/** @file race_camera_module_drag_start.cpp The drag intro shots. */
#include "race/screens/camera/race_camera_module_drag_start.h"

#include <algorithm>

#include "car/drive/car_control.h"
#include "car/track/trajectory.h"
#include "engine/angle_math.h"
#include "engine/input.h"
#include "engine/time.h"
#include "race/screens/camera/camera_shot_math.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_overlays.h"
#include "race/screens/camera/race_camera_race.h"
#include "ui/dialog_controller.h"
#include "ui/ui_controller.h"

using engine::Mathf::Lerp;

void RaceCameraModuleDragStart::Start() {
    if (isActive) return;
    isActive = true;
    // Fetched before the routine starts, which reads it for every fade.
    uiCamera = ICameraBlackOut::Current();
    AdoptParameters();
    animation_ = raceCamera.StartRoutine(Animation());
}

void RaceCameraModuleDragStart::Stop() {
    if (!isActive) return;
    isActive = false;
    const auto& shots = raceCamera.assetDirty->pvpDragCutscene;
    // Stopping early leaves the pose at the end of the second shot, just as a completed or skipped
    // intro does.
    StartAnimationPvPDragCalculate(1, shots.second, shots.secondCurve);
    raceCamera.StopRoutine(animation_);
}

// Takes x as the share of the shot's time, turns it into a blend weight through the curve, and
// mixes the pair's offsets, roll and field of view with it.
void RaceCameraModuleDragStart::StartAnimationPvPDragCalculate(float x, const std::array<CameraCutsceneItem, 2>& pair,
                                                               const engine::KeyframeCurve& curve) {
    CarControl* car = Target();
    const IRaceCameraRace* race = IRaceCameraRace::Current();
    const auto central = race ? race->CentralTrajectory() : nullptr;
    const float u = std::clamp(curve.Evaluate(x), 0.0f, 1.0f);
    // Without a car the shot is placed at time 0 of the central lane.
    const float time = car ? car->trackProgressTime : 0;
    const engine::Vector3 offset = Lerp(pair[0].offset, pair[1].offset, u);
    const engine::Vector3 lookOffset = Lerp(pair[0].lookAtOffset, pair[1].lookAtOffset, u);
    // The offsets are relative to the race's central lane, not the car's own. Without that lane
    // they serve directly as world coordinates.
    position = central ? central->TransformOffset(time, offset) : offset;
    const engine::Vector3 look = central ? central->TransformOffset(time, lookOffset) : lookOffset;
    rotation = CameraShotMath::LookPose(position, look, Lerp(pair[0].zDelta, pair[1].zDelta, u));
    fov = Lerp(pair[0].fov, pair[1].fov, u);
}

engine::Routine RaceCameraModuleDragStart::Animation() {
    const auto& shots = raceCamera.assetDirty->pvpDragCutscene;
    // Sets the opening pose before the wait for release, so the first shot's framing is there
    // while a key is still held.
    StartAnimationPvPDragCalculate(0, shots.first, shots.firstCurve);
    IRaceLetterbox* bars = IRaceLetterbox::Current();
    if (bars) bars->ShowBlackStripes(true);
    if (uiCamera) uiCamera->BlackOut(true);
    // A touch still down from the screen before does not skip the intro.
    while (engine::Input::AnyKey()) co_yield nullptr;
    bool skipped = false, fading = false;
    const float fadeTime = uiCamera ? uiCamera->BleachAnimationTime() : 0;
    for (float t = 0; t <= shots.firstAnimationTime; t += engine::Time::DeltaTime()) {
        StartAnimationPvPDragCalculate(shots.firstAnimationTime > 0 ? t / shots.firstAnimationTime : 1, shots.first, shots.firstCurve);
        if (engine::Input::AnyKey()) {
            skipped = true;
            break;
        }
        // Starts the overlay early enough to finish with the shot: 3 seconds with a fade of 0.5
        // starts it at 2.5. A fade longer than the shot starts on the first frame, and the flag
        // keeps it to one call.
        if (!fading && uiCamera && t >= shots.firstAnimationTime - fadeTime) {
            fading = true;
            uiCamera->BlackOut(false);
        }
        co_yield nullptr;
    }
    // A skip and a normal end meet here, so the bars go and the minigame opens in both cases.
    StartAnimationPvPDragCalculate(1, shots.first, shots.firstCurve);
    if (bars) bars->ShowBlackStripes(false);
    // Without a UI controller no dialog opens, but the second shot still plays.
    if (auto* ui = UiController::InstanceIfAny())
        ui->ShowDialog<DialogController>(kTyreMinigameDialog);
    if (!skipped) {
        if (uiCamera) uiCamera->BlackOut(true);
        // The dialog is already open while this shot runs behind it.
        for (float t = 0; t <= shots.secondAnimationTime; t += engine::Time::DeltaTime()) {
            StartAnimationPvPDragCalculate(shots.secondAnimationTime > 0 ? t / shots.secondAnimationTime : 1, shots.second,
                                           shots.secondCurve);
            if (engine::Input::AnyKey()) {
                skipped = true;
                break;
            }
            co_yield nullptr;
        }
    }
    // Gives the same final pose whether the shots ran out or were skipped, even from the middle of
    // the first.
    StartAnimationPvPDragCalculate(1, shots.second, shots.secondCurve);
    // Hands the final pose to the camera before isActive is cleared, so a module that adopts the
    // camera's pose next begins from it.
    raceCamera.SetParameters(position, rotation, fov);
    // A skip can fall in the middle of a fade, so the overlay is removed at once instead of being
    // left part way.
    if (skipped && uiCamera) uiCamera->RemoveBlackOutInstant();
    isActive = false;
}
