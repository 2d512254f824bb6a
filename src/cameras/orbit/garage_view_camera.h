/** @file garage_view_camera.h The garage's orbit camera. */
#pragma once

#include "cameras/orbit/orbit_camera.h"

/// Orbits the garage car place; screens switch it by setting name, instantly or eased over 0.6 s.
class GarageViewCamera : public OrbitCamera<GarageViewCamera> {
public:
    static constexpr const char* kName = "GarageViewCamera";
    static constexpr const char* kSettingsPath = "Cameras/GarageView";
    static constexpr const char* kEnableSetting = "default_view";

    GarageViewCamera() : OrbitCamera(OrbitVariant{}) {}

    /// A null name counts as "default"; names are lower-cased.
    void RotateToTypeId(const engine::Vector3& newTarget, const std::optional<std::string>& settingsName,
                        bool keepYAngle, bool instant) {
        rig.RotateToTypeId(newTarget, settingsName, keepYAngle, instant);
    }
    void RotateToTypeId(const std::optional<std::string>& settingsName, bool keepYAngle, bool instant) {
        rig.RotateToTypeId({}, settingsName, keepYAngle, instant);
    }
    engine::Vector3 EnableTarget() const;
};
