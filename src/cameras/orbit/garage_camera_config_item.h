/** @file garage_camera_config_item.h A named orbit camera setting, its distance limits and the asset of one camera's settings. */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/limited_float.h"
#include "engine/vector2.h"

/// Orbit distances by yaw and the pinch offset's limits.
struct DistanceRestraint {
    DistanceRestraint(float min, float max, float defaultValue)
        : Default180(defaultValue), Default90(defaultValue), MinDelta(min), MaxDelta(max) {}
    /// The distance at yaw 90 and 270 (the car's side).
    float Default180;
    /// The distance at yaw 0 and 180.
    float Default90;
    float MinDelta;
    float MaxDelta;
};

/// One named setting; each camera works on its own copy. The restraints are never changed after
/// loading, so copying them is the same as sharing them.
struct GarageCameraConfigItem {
    std::string name;
    float fov = 40;
    float rotationAutoSpeed = 10;
    float lookAtOffset = 0;
    float nearClippingPlane = 3;
    float farClippingPlane = 1500;
    engine::Vector2 offset{1, 0.5f};
    DistanceRestraint distanceRestraint{5, 6, 7};
    /// Pitch: absolute bounds, and the pitch a switch starts from.
    ValueRestraint angleXRestraint{5, 10, 25};
    /// Yaw: the yaw a switch starts from and the arc's widths below (Min) and above (Max) it;
    /// 360 or more together is a free orbit.
    ValueRestraint angleYRestraint{360, 360, 185};
    bool allowUserRotation = true;
    bool allowUserHeight = true;
    bool allowUserPinchZoom = true;
    bool autorotate = false;

    bool FreeOrbit() const { return angleYRestraint.Min + angleYRestraint.Max >= 360; }
};

/// The settings of one camera, searched front to back.
struct GarageCameraConfigAsset {
    bool showItemsList = true;
    std::vector<GarageCameraConfigItem> items;

    /// A copy of the first item named exactly so, or the defaults under that name.
    GarageCameraConfigItem Resolve(std::string_view name) const;
};

namespace GarageCameraConfig {

/// The built-in asset at a resource path ("Cameras/GarageView"); every unfit field is logged as
/// an error and keeps its default. None when the resource is missing.
std::shared_ptr<const GarageCameraConfigAsset> LoadBuiltIn(const std::string& resourcePath);

/// Lower-cases ASCII letters, as the cameras do with the names they are asked for.
std::string Lower(std::string_view name);

}  // namespace GarageCameraConfig
