/** @file donuts_camera.h The donuts camera: start pose, the glide into play, roll and shake, and the idle drift. */
#pragma once

#include "car/drive/donuts_minigame.h"
#include "core/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/vector3.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace Events {
class Event;
}
class CameraIdleAnimationDefault;

/// A camera pose: the camera's offset in its parent's frame, the look-at point in the target's
/// frame, the field of view and the roll.
struct CameraCutsceneItem {
    engine::Vector3 offset;
    engine::Vector3 lookAtOffset;
    float fov = 20;
    float zDelta = 0;
};

/// Holds the start pose until `StartAnimation`, glides 2 s into the playing pose, then rolls
/// (random alternating tilts in the one-point game, following the centre's move in the
/// two-point game) and shakes while the car gains speed; when the car stops it eases out over
/// 1 s into an idle drift. While enabled it is the camera the donuts car shakes, and it carries
/// the donuts scene's own audio listener (off until the donuts car audio switches it on).
class DonutsCamera : public Singleton<DonutsCamera>, public IDonutsCamera {
public:
    static constexpr float kGlideSeconds = 2;
    static constexpr float kEaseOutSeconds = 1;
    /// Degrees a second the two-point roll turns at most.
    static constexpr float kTwoPointRollRate = 5;

    engine::Handle<engine::AudioListener> audioListener;
    bool adjustStartSettings = false;
    CameraCutsceneItem startSettings{{-0.05f, 1.5f, -9}, {0, 0.8f, 1.55f}, 20, 0};
    CameraCutsceneItem defaultSettings{{0, 1.5f, -11}, {0, 0.8f, 0}, 20, 0};
    float vibroXDelta = 0.1f, vibroYDelta = 0.1f;
    float vibroIntensity = 0.05f;
    float zAngleDeltaMin = 2, zAngleDeltaMax = 4;
    float zAngleAnimTime = 2;
    float zAngleLeft = 10, zAngleRight = -10;
    engine::Vector3 lookAtOffset;
    bool isVibro = false;
    engine::Handle<CameraIdleAnimationDefault> currentAnimation;

    // The playing routine's state, kept for inspection.
    float roll = 0, rollStart = 0, rollEnd = 0, rollTimer = 0;
    float shakeTimer = 0, shakeX = 0, shakeY = 0;
    engine::Vector3 shakeStart, shakeEnd;
    /// The glide, playing or ease-out routine runs.
    bool animating = false;

    /// Keeps the target and puts the camera in the start pose.
    void Init(engine::GameObject& target);
    engine::GameObject* target() const { return target_.Get(); }
    engine::Camera* camera() const { return camera_.Get(); }
    void VibroStart() override { isVibro = true; }
    void VibroStop() override { isVibro = false; }

    /// The rotation from the camera to the target's point `lookAtOffset`, world up.
    engine::Quaternion LookAtCar() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnRacePhaseChanged(Events::Event& e);
    void DestroyIdle();
    void AddIdle();
    engine::Routine StartGlide();
    engine::Routine Playing();

    engine::Handle<engine::GameObject> target_;
    engine::Handle<engine::Camera> camera_;
};
