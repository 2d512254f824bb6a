/** @file camera_garage_behaviour.h An orbit about a world point with auto-rotation and idle drift, no player input. */
#pragma once

#include <optional>
#include <string>

#include "cameras/orbit/orbit_rig.h"
#include "engine/component.h"

/// Runs only once `Initialize` gave it a point; its owner keeps it disabled until a setting is
/// applied.
class CameraGarageBehaviour : public engine::Component {
public:
    static constexpr const char* kName = "CameraGarageBehaviour";
    CameraGarageBehaviour();

    OrbitRig rig;
    bool isInited = false;

    void Initialize(const engine::Vector3& worldTarget);
    /// Null or empty counts as "default"; lower-cased; applied at once.
    void ApplySettings(const std::optional<std::string>& settingsName) { rig.ApplySettings(settingsName); }
    void RotateToTypeId(const std::optional<std::string>& settingsName);
    const std::optional<GarageCameraConfigItem>& CurrentSettings() const { return rig.currentSettings; }
    void UpdateInput() {}

protected:
    void Awake() override;
    void OnDisable() override { rig.Stop(); }
    void LateUpdate() override;
};

namespace OrbitBehaviour {
/// The behaviours' tuning: slower pinches, a shorter hold.
OrbitTuning Tuning();
/// No input, only the field of view smoothed, placed as asked.
OrbitVariant Variant(OrbitPlacement placement);
/// The camera component on the behaviour's object.
void TakeCamera(engine::Component& owner, OrbitRig& rig);
}  // namespace OrbitBehaviour
