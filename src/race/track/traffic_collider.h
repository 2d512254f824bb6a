/** @file traffic_collider.h One side volume of a traffic car's body: a race car hitting it crashes the car. */
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/physics/contact_listener.h"
#include "race/track/traffic_car_slalom_trigger.h"

namespace engine {
class GameObject;
}
class ITrafficCollision;

class TrafficCollider : public engine::Component, public engine::ContactListener {
public:
    /// The animator state of a crash from each side (left 4, right 3).
    static int CrashState(SideTypes side);

    SideTypes carSideType = SideTypes::Front;
    engine::GameObject* body = nullptr;
    engine::GameObject* shadow = nullptr;

    void OnTriggerEnter(engine::BoxCollider& other) override;

protected:
    void Update() override;
};
