/** @file free_race_camera_advanced.cpp The free-ride follow camera's target. */
#include "cameras/free_race_camera_advanced.h"

#include "engine/game_object.h"
#include "engine/physics/rigidbody.h"

// Hands the scene's camera an object and its rigid body. Null, or an object without a body,
// empties the matching handle, while touch mode and yaw are set in either case.
void FreeRaceCameraAdvanced::Target(engine::GameObject* target) {
    FreeRaceCameraAdvanced* camera = Instance();
    if (!camera) return;
    camera->target_ = target ? target->GetHandle() : engine::Handle<engine::GameObject>();
    auto* body = target ? target->GetComponent<engine::Rigidbody>() : nullptr;
    camera->body_ = body ? body->GetHandle<engine::Rigidbody>() : engine::Handle<engine::Rigidbody>();
    camera->isManualTouch = true;
    camera->yaw = 180;
}
