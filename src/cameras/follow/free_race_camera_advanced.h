/** @file free_race_camera_advanced.h The free-ride follow camera: touch orbit, pinch zoom and the swing behind the car. */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cameras/orbit/garage_camera_config_item.h"
#include "core/singleton.h"
#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/physics/rigidbody.h"
#include "engine/vector2.h"

namespace engine {
class GameObject;
}  // namespace engine

/// Orbits the car at a distance that depends on the angle to it; by itself it swings behind the
/// car (in front while reversing) and looks ahead by speed. A touch outside the interface takes
/// it over (manual mode) until gas or brake hands it back (`SetInput`).
class FreeRaceCameraAdvanced : public Singleton<FreeRaceCameraAdvanced> {
public:
    static constexpr const char* kAssetPath = "Cameras/FreeRaceCamera";

    /// On the instance: follows the object (and its rigid body) from yaw 180, in manual mode.
    static void Target(engine::GameObject* target);
    static engine::GameObject* Target();
    void FocusOn(engine::GameObject* target);
    /// A copy of the asset's first item of the name, or the defaults under it.
    void SetCameraSettings(const std::string& settingsName);
    /// Manual mode survives only while neither pedal is pressed.
    void SetInput(float steering, bool gas, bool brake);
    /// (nearest, farthest) distance of the current setting.
    engine::Vector2 GetExtremumDistance() const;
    void RotateCamera(float deltaX, float deltaY);
    void PinchZoom(float deltaMagnitudeDiff);
    const GarageCameraConfigItem& CurrentSettings() const { return currentSettings; }
    std::vector<GarageCameraConfigItem> Settings() const;

    /// The wished distance for a pinch offset, by the angle to the car.
    float DistanceDesired(float pinch) const;
    /// ClampAngle(yaw − the car's yaw).
    float RelativeAngle() const;
    engine::GameObject* target() const { return target_.Get(); }
    engine::Rigidbody* body() const { return body_.Get(); }
    engine::Camera* camera() const { return freeCamera.Get(); }

    bool isForward = true;
    bool isManualTouch = false;
    std::shared_ptr<const GarageCameraConfigAsset> asset;
    std::string configName = "FreeRaceCamera";
    GarageCameraConfigItem currentSettings;
    float maxOffsetSpeedLookAt = 3;
    float widthUserRate = 0.5f;
    float heightUserRate = 0.5f;
    float zoomUserRate = 1000;
    float zoomDampening = 3;
    float rotateDirDefault = -1;
    float rotationDampening = 2;
    float fovDampening = 3;
    float rotateDir = -1;
    float distanceManual = 1;
    float angleY = 0, angleX = 0;
    float distanceDelta = 0;
    float angleXDesired = 0, angleYDesired = 180;
    float prevAngleYDesired = 0;
    float fovDesired = 0, nearClippingDesired = 0, farClippingDesired = 0;
    float autoRotationSpeed = 0;
    std::array<float, 32> layerCullDistances = DefaultCullDistances();

    static std::array<float, 32> DefaultCullDistances();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void UpdateInput();
    void AutoPosition();
    void Smooth();
    void Place();

    engine::Handle<engine::GameObject> target_;
    engine::Handle<engine::Rigidbody> body_;
    engine::Handle<engine::Camera> freeCamera;
    bool hasSettings_ = false;
};
