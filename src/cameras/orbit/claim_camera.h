/** @file claim_camera.h The claim stage's camera: an orbit of the claimed car once its path has played. */
#pragma once

#include "cameras/orbit/camera_garage_behaviour.h"
#include "core/singleton.h"
#include "engine/handle.h"

/// Drives the `CameraGarageBehaviour` on its object, off whenever the camera was just enabled.
class ClaimCamera : public Singleton<ClaimCamera> {
public:
    static constexpr const char* kSettingsPath = "Cameras/Claim";

    engine::Handle<CameraGarageBehaviour> currentAnimation;

    /// Orbits the claim place with setting "default".
    void StartAnimationRotation();
    /// Leaves the camera where the orbit last put it.
    void StopAnimationRotation();

protected:
    void Awake() override;
    void OnEnable() override;
};
