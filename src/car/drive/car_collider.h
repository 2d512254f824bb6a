/** @file car_collider.h A race car's body box and what its contacts cost. */
#pragma once

#include <memory>
#include <set>

#include "car/drive/car_collision.h"
#include "engine/component.h"
#include "engine/physics/contact_listener.h"

namespace Events {
class EventDispatcher;
}
namespace DataModel {
struct CarData;
}
struct CarClassConfig;
class Car;
class CarControl;

/// The kinematic body, the body box and the collider of a race car; none for a ghost (a visual
/// mode other than `DEFAULT`) or with `disableCollisionCollider`.
void AddBodyCollider(Car& car, CarControl& control, bool isPlayer);

/// On the car's object beside its kinematic body and body box. An obstacle crashes once and
/// costs the class's obstacle damage of its type; a traffic car costs the damage of its type,
/// once per car (and the player's car counts it for the quests); the other race car costs `collision_opponent_to_me`. Each hit of the player's
/// car raises "PlayerCarDamage" with the speed lost, on the bus and on the car. A bot's
/// collider raises "BOT_CAR_DAMAGE" on the bus when the player's car runs into it.
class CarCollider : public engine::Component, public engine::ContactListener {
public:
    static constexpr const char* kBotCarDamage = "BOT_CAR_DAMAGE";

    ICarCollision* car = nullptr;
    Events::EventDispatcher* carEvents = nullptr;
    bool isPlayer = false;
    /// The player's car counts its traffic hits towards the quests under this record.
    std::shared_ptr<const DataModel::CarData> carData;
    float damageOpponent = 0;
    float damageTrash[3] = {0, 0, 0};

    /// The damages of the car's class (none: every hit is free).
    void SetDamages(const CarClassConfig* carClass);

    void OnTriggerEnter(engine::BoxCollider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Touch(engine::BoxCollider& other);
    void Hit(float damage);
    float TrashDamage(int type) const;

    std::set<const void*> struck_;  // obstacles and traffic cars already paid for
};
