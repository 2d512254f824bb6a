/** @file camera_series_behaviour.h The series menus' orbit about the origin of the camera's parent. */
#pragma once

#include "cameras/orbit/camera_garage_behaviour.h"

/// The same orbit about the origin of the camera's parent, under the parent's rotation.
class CameraSeriesBehaviour : public engine::Component {
public:
    static constexpr const char* kName = "CameraSeriesBehaviour";
    CameraSeriesBehaviour();

    OrbitRig rig;

    /// Stops its routines, applies the setting at once (null or empty: "default") and drifts.
    void RotateToTypeId(const std::optional<std::string>& settingsName);
    const std::optional<GarageCameraConfigItem>& CurrentSettings() const { return rig.currentSettings; }

protected:
    void Awake() override;
    void OnDisable() override { rig.Stop(); }
    void LateUpdate() override { rig.LateStep(); }
};
