/** @file orbit_rig.h The pose maths shared by the menu's orbit cameras: named switches, drags and pinches, auto-rotation and idle drift. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cameras/camera_touch_filter.h"
#include "cameras/orbit/garage_camera_config_item.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/vector3.h"

/// The tunable fields, with the garage camera's defaults.
struct OrbitTuning {
    float rotationDampening = 3;
    float widthUserRate = 1;
    float heightUserRate = 1;
    float zoomUserRate = 1000;
    float zoomDampening = 3;
    float fovDampening = 3;
    float motionDelay = 3;
    float autoRotationSpeedDampening = 15;
    float idleAnimationTime = 4;
    float idleAnimationYStep = 2;
    float idleAnimationXStep = 2;
    /// Seconds of an animated switch.
    float interpolationTime = 0.6f;
    float angleDiffToHoldAutorotate = 20;
    float rotateDirDefault = -1;
};

/// Where the orbit is placed: in the camera's parent space (the garage family), about a world
/// point (the claim stage) or about the parent's origin under the parent's rotation (series).
enum class OrbitPlacement { Local, World, ParentOrigin };

/// What sets the members of the family apart.
struct OrbitVariant {
    /// A free orbit's shown yaw follows the desired one the shorter way, not by a plain lerp.
    bool shortestArcFreeOrbit = false;
    /// The animated switch counts its own time and stops exactly at its end, applying e = 1 in
    /// its last frame; otherwise it ends with one call at e = 1 when the time is up.
    bool countedAnimation = false;
    /// An instant switch wraps the desired yaw into 0..360 first.
    bool instantWrapsYaw = false;
    /// An empty name also counts as "default" (a null one always does).
    bool emptyIsDefault = false;
    bool userInput = true;
    /// The clip planes follow the setting by smoothing; otherwise only switches set them.
    bool smoothClipPlanes = true;
    OrbitPlacement placement = OrbitPlacement::Local;
};

/// Lives in the component it moves (`owner`), whose routines it starts and stops.
class OrbitRig {
public:
    OrbitRig(engine::Component& owner, std::string cameraName, OrbitTuning tuning, OrbitVariant variant);

    OrbitTuning tuning;
    std::shared_ptr<const GarageCameraConfigAsset> asset;
    engine::Handle<engine::Camera> myCamera;

    engine::Vector3 target, targetDesired;
    float angleY = 0, angleYDesired = 0;
    float angleX = 0, angleXDesired = 0;
    float distance = 1;
    float distanceDelta = 0;
    float autoRotationSpeed = 0;
    float rotateDir = -1;
    float holdAutorotateTimer = 0;
    float fovDesired = 0, nearClippingDesired = 0, farClippingDesired = 0;
    engine::Vector3 offset;
    float offsetTarget = 0;
    bool isBusy = false;
    bool isInput = false;
    std::optional<GarageCameraConfigItem> currentSettings;

    /// The switch to a named setting (null: "default") and a new orbit target.
    void RotateToTypeId(const engine::Vector3& newTarget, const std::optional<std::string>& settingsName,
                        bool keepYAngle, bool instant);
    /// The orbit behaviours' switch: resolves the name and applies it at once, target kept.
    void ApplySettings(const std::optional<std::string>& settingsName);
    /// An animated turn to a pitch (x) and yaw (y) within the current setting.
    void RotateToAngle(const engine::Vector3& rotation);
    void PinchZoom(float deltaMagnitudeDiff);
    float CalculateDistanceDesired(float delta) const;
    void RotateCamera(float deltaX, float deltaY);
    void Autorotate();

    /// The per-frame step; nothing before a setting is applied.
    void LateStep();
    void UpdateInput();
    void SmoothParameters();
    void CalculatePosition();

    /// Stops the routines; a switch cut short leaves the camera free to move.
    void Stop();
    /// Stops every routine and starts a fresh idle drift.
    void RestartIdle();

    /// The field of view fitted to the screen's aspect ratio.
    static float FitFov(float fov);

private:
    struct AnimationStart;
    engine::Routine IdleAnimation();
    engine::Routine RotateToTypeAnimation();
    bool IdleBlocked() const;
    std::string Normalised(const std::optional<std::string>& name) const;
    void Resolve(const std::string& name);
    void ApplyAnimationFrame(float e, const AnimationStart& start);

    engine::Component& owner_;
    std::string cameraName_;
    OrbitVariant variant_;
    bool warnedNoAsset_ = false;
    CameraTouchFilter touches_;
};
