/** @file car_level_up_camera.h The level-up screen's orbit camera. */
#pragma once

#include "cameras/orbit/orbit_camera.h"

/// The garage camera on the level-up screen, orbiting the garage car place.
class CarLevelUpCamera : public OrbitCamera<CarLevelUpCamera> {
public:
    static constexpr const char* kName = "CarLevelUpCamera";
    static constexpr const char* kSettingsPath = "Cameras/CarLevelUp";
    static constexpr const char* kEnableSetting = "default_view";

    CarLevelUpCamera() : OrbitCamera(OrbitVariant{}) {}

    engine::Vector3 EnableTarget() const;
};
