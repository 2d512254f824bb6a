/** @file race_camera_module.cpp The module base: pose adoption and the wait on a running module. */
#include "race/screens/camera/race_camera_module.h"

#include "engine/camera.h"
#include "engine/world_pose.h"
#include "race/screens/camera/race_camera.h"

RaceCameraModule::RaceCameraModule(RaceCamera& owner)
    : raceCamera(owner), transform(owner.gameObject()), camera(owner.camera) {}

// Reads the world pose, so a camera mounted under another object starts from where it really is.
// Without a camera component fov keeps its earlier value.
void RaceCameraModule::AdoptParameters() {
    position = engine::WorldPose::Position(transform);
    rotation = engine::WorldPose::Rotation(transform);
    if (camera) fov = camera->fieldOfView;
}

std::unique_ptr<engine::Wait> RaceCameraModule::Wait() const {
    // The condition captures this module, which must outlive the wait.
    return std::make_unique<engine::WaitWhile>([this] { return isActive; });
}

CarControl* RaceCameraModule::Target() const { return raceCamera.target; }
