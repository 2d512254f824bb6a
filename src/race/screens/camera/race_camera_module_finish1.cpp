/** @file race_camera_module_finish1.cpp The roadside camera ahead of the finishing car. */
#include "race/screens/camera/race_camera_module_finish1.h"

#include <algorithm>

#include "car/drive/car_control.h"
#include "car/track/trajectory.h"
#include "race/screens/camera/camera_shot_math.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera.h"

// Puts a fixed camera beside the lane ahead of the car and lets it turn after the car as it
// passes. Prepare picks the place once and calls LateStep, so the first pose already looks at the
// car; later frames change only the rotation.
void RaceCameraModuleFinish1::Start() {
    if (isActive) return;
    isActive = true;
    Prepare();
}

void RaceCameraModuleFinish1::Stop() { isActive = false; }

void RaceCameraModuleFinish1::Prepare() {
    lookAt = raceCamera.assetDirty->finishCutscene.lookAtOffset;
    zAngle = -8;
    fov = 30;
    CarControl* car = Target();
    if (!car || !car->trajectory) return;
    const Trajectories::Trajectory& lane = *car->trajectory;
    // Converts 40 m into a share of the lane: on a lane of 2000 m that is 0.02, so a car at 0.5
    // gets a camera at 0.52. The clamp stops it at the lane's end.
    const float s = std::clamp(car->trajectoryTime + (lane.Distance > 0 ? 40 / lane.Distance : 0), 0.0f, 1.0f);
    const engine::Vector3 base = lane.GetPointWithOffsetByIndex(lane.GetIndexAtTime(s), car->currentTrajectoryOffset);
    position = CameraShotMath::BesidePoint(lane, s, base, {3, 2, 0});
    LateStep();
}

void RaceCameraModuleFinish1::LateStep() {
    if (CarControl* car = Target()) rotation = CameraShotMath::LookPose(position, CameraTarget::ObjectPoint(*car, lookAt), zAngle);
}
