/** @file free_race_camera_advanced.h The free-ride follow camera's target and touch mode. */
#pragma once

#include "core/singleton.h"
#include "engine/handle.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class GameObject;
}  // namespace engine

class FreeRaceCameraAdvanced : public Singleton<FreeRaceCameraAdvanced> {
public:
    /// Follows the object (and its rigid body), turned by touch, from behind (yaw 180); none
    /// without a camera in the scene.
    static void Target(engine::GameObject* target);

    engine::GameObject* target() const { return target_.Get(); }
    engine::Rigidbody* body() const { return body_.Get(); }
    bool isManualTouch = false;
    float yaw = 0;

private:
    engine::Handle<engine::GameObject> target_;
    engine::Handle<engine::Rigidbody> body_;
};
