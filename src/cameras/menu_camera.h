/** @file menu_camera.h The map scene's orbit camera behind the menus, handing over to the camera path when idle. */
#pragma once

#include <memory>
#include <optional>

#include "cameras/camera_touch_filter.h"
#include "cameras/orbit/garage_camera_config_item.h"
#include "core/singleton.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/vector2.h"

/// Orbits `target` with the "default" item of its settings; after `sequenceDelay` seconds
/// without a touch it hands the picture to the main menu's camera path ("MainMenuCameraPath"
/// `Resume`) and the next touch takes it back (`Pause`). Without a splash the switches are
/// instant. Without a target it does nothing.
class MenuCamera : public Singleton<MenuCamera> {
public:
    static constexpr const char* kSettingsPath = "Cameras/MenuCamera";
    /// Alpha units per second of the splash's fades.
    static constexpr float kFadeSpeed = 10;

    std::shared_ptr<const GarageCameraConfigAsset> asset;
    engine::Handle<engine::GameObject> target;
    /// The picture its fades use (its image's alpha, else its group's); screens assign it.
    engine::Handle<engine::GameObject> splash;
    float rotationDampening = 3;
    float zoomDampening = 3;
    float autorotateDelay = 0.5f;
    float autoRotationSpeedDampening = 5;
    float sequenceDelay = 3;
    float zoomUserRate = 100;
    float distance = 1;
    float angleY = 0, angleYDesired = 0, angleX = 0, angleXDesired = 0;
    /// Degrees per second, always toward growing yaw.
    float autoRotationSpeed = 0;
    float offsetTarget = 0;
    engine::Vector2 offset;
    float distanceDelta = 0;
    float holdAutorotateTimer = 0, holdSequenceTimer = 0;
    engine::Handle<engine::Camera> myCamera;
    bool isSequence = false;
    bool isBusy = false;
    bool allowSequence = true;
    GarageCameraConfigItem currentSettings;

    void SetTarget(engine::GameObject* transform);
    void ApplySettings(bool keepYAngle);
    void AllowSequenceSwitch(bool value);
    engine::Routine StartSequence();
    engine::Routine EndSequence();
    void PinchZoom(float d);
    float CalculateDistanceDesired(float delta) const;
    void RotateCamera(float dx, float dy);
    void Autorotate();
    const GarageCameraConfigItem& CurrentSettings() const { return currentSettings; }
    /// Whether a touch reached the camera this frame (drags and pinches applied).
    bool UpdateInput();
    void SmoothParameters();
    void CalculatePosition();

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Routine Fade(float to);
    void SetSplashAlpha(float alpha);
    float SplashAlpha() const;
    CameraTouchFilter touches_;
};
