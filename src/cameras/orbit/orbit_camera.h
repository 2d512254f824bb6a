/** @file orbit_camera.h The scene-singleton face shared by the garage, style editor, level-up and showcase cameras. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cameras/orbit/orbit_rig.h"
#include "core/singleton.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"

/// T names itself (`kName`), its settings resource (`kSettingsPath`), the place it orbits when
/// enabled (`EnableTarget`) and the setting it jumps to then (`kEnableSetting`).
template <typename T>
class OrbitCamera : public Singleton<T> {
public:
    explicit OrbitCamera(OrbitVariant variant) : rig(*this, T::kName, OrbitTuning{}, variant) {}

    OrbitRig rig;

    const std::optional<GarageCameraConfigItem>& CurrentSettings() const { return rig.currentSettings; }
    std::vector<GarageCameraConfigItem> Settings() const {
        return rig.asset ? rig.asset->items : std::vector<GarageCameraConfigItem>{};
    }
    void PinchZoom(float deltaMagnitudeDiff) { rig.PinchZoom(deltaMagnitudeDiff); }
    float CalculateDistanceDesired(float delta) const { return rig.CalculateDistanceDesired(delta); }
    void RotateCamera(float deltaX, float deltaY) { rig.RotateCamera(deltaX, deltaY); }
    void Autorotate() { rig.Autorotate(); }
    /// A null name counts as "default"; names are lower-cased.
    void RotateToTypeId(const engine::Vector3& newTarget, const std::optional<std::string>& settingsName,
                        bool keepYAngle, bool instant) {
        rig.RotateToTypeId(newTarget, settingsName, keepYAngle, instant);
    }
    void RotateToTypeId(const std::optional<std::string>& settingsName, bool keepYAngle, bool instant) {
        rig.RotateToTypeId({}, settingsName, keepYAngle, instant);
    }

protected:
    void Awake() override {
        Singleton<T>::Awake();
        auto* camera = this->gameObject().template GetComponent<engine::Camera>();
        rig.myCamera = camera ? camera->template GetHandle<engine::Camera>() : engine::Handle<engine::Camera>();
        if (!rig.asset) rig.asset = GarageCameraConfig::LoadBuiltIn(T::kSettingsPath);
        // Pinches need the second finger.
        engine::Input::SetMultiTouchEnabled(true);
    }
    void OnEnable() override {
        rig.RotateToTypeId(static_cast<T*>(this)->EnableTarget(), std::string(T::kEnableSetting), false, true);
    }
    void OnDisable() override { rig.Stop(); }
    void LateUpdate() override { rig.LateStep(); }
};

/// The local position of a place singleton's object, or the origin when there is none.
template <typename Place>
engine::Vector3 PlacePosition() {
    return Place::IsInstantiated() ? Place::Instance()->gameObject().transform().localPosition : engine::Vector3{};
}
