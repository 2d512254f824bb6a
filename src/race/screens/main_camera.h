/** @file main_camera.h The camera the race is seen through. */
#pragma once

namespace engine {
class Camera;
}

namespace MainCamera {
/// The race camera's camera, or none without a race camera.
engine::Camera* Get();
}  // namespace MainCamera
