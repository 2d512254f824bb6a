/** @file camera_garage_behaviour.cpp The claim stage's orbit behaviour and the behaviours' shared tuning. */
#include "cameras/orbit/camera_garage_behaviour.h"

#include "engine/camera.h"
#include "engine/game_object.h"

namespace OrbitBehaviour {

// Supplies the variant, tuning and camera lookup for the orbit behaviours, and drives one rig
// about a world point. Awake hands the rig its camera, and Initialize sets the point and opens the
// gate that LateUpdate checks; until then no rig step runs.
OrbitVariant Variant(OrbitPlacement placement) {
    return OrbitVariant{.emptyIsDefault = true, .userInput = false, .smoothClipPlanes = false, .placement = placement};
}

void TakeCamera(engine::Component& owner, OrbitRig& rig) {
    auto* camera = owner.gameObject().GetComponent<engine::Camera>();
    // An object without a camera component gives the rig an empty handle.
    rig.myCamera = camera ? camera->GetHandle<engine::Camera>() : engine::Handle<engine::Camera>();
}

OrbitTuning Tuning() {
    OrbitTuning t;
    t.zoomUserRate = 100;
    t.motionDelay = 0.5f;
    t.autoRotationSpeedDampening = 5;
    // Read by nothing: the behaviours switch at once.
    t.interpolationTime = 0.5f;
    return t;
}

}  // namespace OrbitBehaviour

CameraGarageBehaviour::CameraGarageBehaviour()
    : rig(*this, kName, OrbitBehaviour::Tuning(), OrbitBehaviour::Variant(OrbitPlacement::World)) {}

void CameraGarageBehaviour::Awake() { OrbitBehaviour::TakeCamera(*this, rig); }

void CameraGarageBehaviour::Initialize(const engine::Vector3& worldTarget) {
    // The current and the desired target are set together, so they do not differ at the start.
    rig.target = rig.targetDesired = worldTarget;
    isInited = true;
}

void CameraGarageBehaviour::RotateToTypeId(const std::optional<std::string>& settingsName) {
    StopAllRoutines();
    ApplySettings(settingsName);
    rig.RestartIdle();
}

void CameraGarageBehaviour::LateUpdate() {
    if (isInited) rig.LateStep();
}
