/** @file garage_edit_camera.h The styling screens' orbit camera. */
#pragma once

#include "cameras/orbit/orbit_camera.h"
#include "engine/routine.h"

/// The garage camera framing the part being styled: a free orbit turns the shorter way, an
/// instant switch wraps the yaw, and the eased switch ends exactly at e = 1.
class GarageEditCamera : public OrbitCamera<GarageEditCamera> {
public:
    static constexpr const char* kName = "GarageEditCamera";
    static constexpr const char* kSettingsPath = "Cameras/GarageEdit";
    static constexpr const char* kEnableSetting = "default_edit";

    GarageEditCamera()
        : OrbitCamera(OrbitVariant{.shortestArcFreeOrbit = true, .countedAnimation = true, .instantWrapsYaw = true}) {}

    /// Seconds of an animated switch.
    float& settingsAnimationTime = rig.tuning.interpolationTime;

    /// The switch as a routine for the caller to start or await; its first step does it all.
    /// A null name counts as "default", like the other cameras.
    engine::Routine RotateToTypeId(const engine::Vector3& newTarget, std::optional<std::string> settingsName,
                                   bool keepYAngle, bool instant);
    /// Stops the camera's routines and starts the switch about the origin on the camera.
    void RotateToTypeId(const std::optional<std::string>& settingsName, bool keepYAngle, bool instant);
    /// An eased turn to pitch x and yaw y, keeping the setting and the target.
    void RotateToAngle(const engine::Vector3& rotation) { rig.RotateToAngle(rotation); }
    engine::Vector3 EnableTarget() const;
};
