/** @file claim_camera.cpp Starting and stopping the claim stage's orbit. */
#include "cameras/orbit/claim_camera.h"

#include "car/look/places/claim_place_controller.h"
#include "engine/game_object.h"
#include "engine/world_pose.h"

// Sets up the orbit behaviour on its own object once, then works by switching it on and off. Awake
// loads the built-in settings only if the rig has none, and takes the world origin when no claim
// place controller exists. Without a behaviour the handle stays empty, and starting or stopping
// does nothing.
void ClaimCamera::Awake() {
    Singleton::Awake();
    auto* behaviour = gameObject().GetComponent<CameraGarageBehaviour>();
    if (!behaviour) return;
    currentAnimation = behaviour->GetHandle<CameraGarageBehaviour>();
    if (!behaviour->rig.asset) behaviour->rig.asset = GarageCameraConfig::LoadBuiltIn(kSettingsPath);
    const engine::Vector3 place = ClaimPlaceController::IsInstantiated()
                                      ? engine::WorldPose::Position(ClaimPlaceController::Instance()->gameObject())
                                      : engine::Vector3{};
    behaviour->Initialize(place);
}

void ClaimCamera::OnEnable() {
    if (auto* behaviour = currentAnimation.Get()) behaviour->SetEnabled(false);
}

void ClaimCamera::StartAnimationRotation() {
    auto* behaviour = currentAnimation.Get();
    if (!behaviour) return;
    behaviour->SetEnabled(true);
    // On an inactive object the behaviour is switched on, but no setting is applied.
    if (gameObject().activeInHierarchy()) behaviour->RotateToTypeId("default");
}

void ClaimCamera::StopAnimationRotation() {
    if (auto* behaviour = currentAnimation.Get()) behaviour->SetEnabled(false);
}
