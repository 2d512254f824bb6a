/** @file traffic_collider.h One side volume of a traffic car's body: a race car hitting it crashes the car. */
#pragma once

#include <cstdint>
#include <vector>

#include "core/live_component.h"
#include "engine/component.h"
#include "engine/physics/contact_listener.h"
#include "race/track/traffic_car_slalom_trigger.h"

namespace engine {
class GameObject;
class MeshRenderer;
}
class ITrafficCollision;

class TrafficCollider : public engine::Component, public engine::ContactListener {
public:
    /// The animator state of a crash from each side (left 4, right 3).
    static int CrashState(SideTypes side);

    SideTypes carSideType = SideTypes::Front;
    engine::GameObject* body = nullptr;
    engine::GameObject* shadow = nullptr;
    engine::MeshRenderer* bodyMeshRenderer = nullptr;
    engine::MeshRenderer* shadowMeshRenderer = nullptr;

    /// A ramp takes the car off silently; a race car crashes it, in the state of this side.
    void OnTriggerEnter(engine::BoxCollider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    // The car up the parents, kept while it lives and the hierarchy stands: not searched a frame.
    ITrafficCollision* car_ = nullptr;
    LiveComponent<ITrafficCollision> carAlive_;
    std::uint64_t carFoundAt_ = 0;
};
