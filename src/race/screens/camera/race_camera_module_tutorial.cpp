/** @file race_camera_module_tutorial.cpp The tutorial camera: placed ahead by the road triggers. */
#include "race/screens/camera/race_camera_module_tutorial.h"

#include <algorithm>

#include "car/drive/car_control.h"
#include "car/track/trajectory.h"
#include "core/utils/math_utils.h"
#include "race/screens/camera/camera_shot_math.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera.h"

// Holds the camera at a roadside point and keeps it turned towards the car. Modify chooses the
// point from the car's place on its lane, and LateStep only turns the camera, so the position
// stays until the next Modify. No routine is involved, which is why Stop just clears the flag.
void RaceCameraModuleTutorial::Start() {
    if (isActive) return;
    isActive = true;
    AdoptParameters();
}

void RaceCameraModuleTutorial::Stop() { isActive = false; }

void RaceCameraModuleTutorial::Modify(float distance, const engine::Vector3& offset) {
    fov = kFov;
    CarControl* car = Target();
    if (!car || !car->trajectory) return;
    const Trajectories::Trajectory& lane = *car->trajectory;
    // A car at 0.2 on a 1000 m lane with `distance` 100 gives 0.3; near the end the sum is held at
    // 1.
    const float s = std::clamp(car->trajectoryTime + (lane.Distance > 0 ? distance / lane.Distance : 0), 0.0f, 1.0f);
    const int index = lane.GetIndexAtTime(s);
    const engine::Vector3 base = lane.GetPointWithOffsetByIndex(index, car->currentTrajectoryOffset);
    // The road's heading arriving at the point; the first point takes its own segment.
    const engine::Quaternion frame = engine::Quaternion::LookRotation(lane.GetDirectionByIndex(std::max(index - 1, 0)));
    position = Utils::MathUtils::TransformPoint(base, frame, {1, 1, 1}, offset);
    // Turns the camera at once, so the new position is not paired with the old rotation.
    LateStep();
}

void RaceCameraModuleTutorial::LateStep() {
    if (CarControl* car = Target())
        rotation = CameraShotMath::LookPose(position, CameraTarget::ObjectPoint(*car, raceCamera.assetDirty->finishCutscene.lookAtOffset),
                                            kRoll);
}
