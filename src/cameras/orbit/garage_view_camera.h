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

    engine::Vector3 EnableTarget() const;
};
