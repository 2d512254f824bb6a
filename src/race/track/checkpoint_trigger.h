/** @file checkpoint_trigger.h A checkpoint zone and the model that marks it. */
#pragma once

#include "engine/component.h"
#include "engine/physics/contact_listener.h"

namespace engine {
class GameObject;
}

/// Taken once by the player's car: raises "CheckpointObtained" and hides until the zones'
/// `Reset`. Bots and free-ride cars pass it by.
class CheckpointTrigger : public engine::Component, public engine::ContactListener {
public:
    static constexpr const char* MODEL_URI = "Prefabs/Checkpoints/";

    /// Adds "Prefabs/Checkpoints/Checkpoint" 1.1 m above the zone; without that template the
    /// zone works without a model.
    void Init();
    void OnTriggerEnter(engine::BoxCollider& other) override;

    engine::GameObject* prizeObject = nullptr;

protected:
    virtual void OnContact(engine::BoxCollider& other);
};
