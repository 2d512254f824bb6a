/** @file showcase_camera.h The showcase's orbit camera. */
#pragma once

#include "cameras/orbit/orbit_camera.h"

/// The garage camera on the showcase screens, orbiting the showcase car place; its eased switch
/// ends exactly at e = 1.
class ShowcaseCamera : public OrbitCamera<ShowcaseCamera> {
public:
    static constexpr const char* kName = "ShowcaseCamera";
    static constexpr const char* kSettingsPath = "Cameras/Showcase";
    static constexpr const char* kEnableSetting = "default_view";

    ShowcaseCamera() : OrbitCamera(OrbitVariant{.countedAnimation = true}) {}

    engine::Vector3 EnableTarget() const;
};
