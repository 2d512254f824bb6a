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

    void RotateToTypeId(const engine::Vector3& newTarget, const std::optional<std::string>& settingsName,
                        bool keepYAngle, bool instant) {
        rig.RotateToTypeId(newTarget, settingsName, keepYAngle, instant);
    }
    void RotateToTypeId(const std::optional<std::string>& settingsName, bool keepYAngle, bool instant) {
        rig.RotateToTypeId({}, settingsName, keepYAngle, instant);
    }
    engine::Vector3 EnableTarget() const;
};
