/** @file car_collider.cpp Contacts of a race car turned into damage and events. */
#include "car/drive/car_collider.h"

#include "car/drive/car_control.h"
#include "car/drive/player_car_damage_event.h"
#include "car/look/car.h"
#include "config/car_records.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_dispatcher.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "profile/data_model_utils_race_quests.h"

// Gives a car its physical box and turns what that box touches into lost speed and events.
// Triggers and solid contacts both end in `Touch`, which tells obstacles, traffic and rival cars
// apart and picks the damage from the car class's values. `Hit` passes the damage to the car and,
// for the player's, reports the speed it cost. Ghost cars leave before a body is added, so they
// touch nothing.
void AddBodyCollider(Car& car, CarControl& control, bool isPlayer) {
    if (car.carDefaultSettings.disableCollisionCollider || car.carDefaultSettings.visualMode != CarVisualMode::DEFAULT) return;
    engine::GameObject& object = *car.gameObject();
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    auto& box = object.AddComponent<engine::BoxCollider>();
    // The centre lies at half the height of 1.4, which puts the bottom of the box level with the
    // object's origin.
    box.center = {0, 0.7f, 0};
    box.size = {1.8f, 1.4f, 4.2f};
    auto& collider = object.AddComponent<CarCollider>();
    collider.car = &control;
    collider.carEvents = &car;
    collider.isPlayer = isPlayer;
    collider.carData = car.carData;
    collider.SetDamages(ConfigurationsExtensions::GetClassConfiguration(*car.carData));
}

void CarCollider::SetDamages(const CarClassConfig* carClass) {
    // A car without a class gets zeros, which also replace damages set earlier.
    damageOpponent = carClass ? carClass->collision_opponent_to_me : 0;
    damageTrash[0] = carClass ? carClass->collision_trash_1 : 0;
    damageTrash[1] = carClass ? carClass->collision_trash_2 : 0;
    damageTrash[2] = carClass ? carClass->collision_trash_3 : 0;
}

// Types 1 to 3 map to indices 0 to 2; another number costs nothing instead of reading outside the
// array.
float CarCollider::TrashDamage(int type) const { return type >= 1 && type <= 3 ? damageTrash[type - 1] : 0; }

void CarCollider::OnTriggerEnter(engine::BoxCollider& other) { Touch(other); }

void CarCollider::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider) Touch(*collision.collider);
}

void CarCollider::Touch(engine::BoxCollider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.CompareTag("Obstacles")) {
        auto* obstacle = object.GetComponent<IObstacleControl>();
        // The insertion fails for an obstacle already in the set, so further contacts with it
        // neither crash it nor cost speed.
        if (!obstacle || !struck_.insert(obstacle).second) return;
        obstacle->Crash(1, gameObject().transform());
        Hit(TrashDamage(obstacle->ObstacleType()));
    } else if (object.CompareTag("Traffic")) {
        auto* traffic = object.GetComponent<ITrafficCarControl>();
        if (!traffic || !struck_.insert(traffic).second) return;
        Hit(TrashDamage(traffic->TrafficType()));
        if (isPlayer && carData) DataModelUtils::UpdateTrafficHitQuests(*carData);
    } else if (auto* rival = object.GetComponent<CarCollider>(); rival && rival != this) {
        // Rivals are not kept in `struck_`, so each new contact costs the player again. A bot
        // loses no speed through this branch; it only announces the contact.
        if (isPlayer) {
            Hit(damageOpponent);
        } else if (rival->isPlayer) {
            EventManager::DispatchEvent(kBotCarDamage);
        }
    }
}

void CarCollider::Hit(float damage) {
    const float lost = car ? car->OnCarHit(damage) : 0;
    if (!isPlayer) return;
    // The events go out even when the loss is 0, so listeners hear of the contact as well as of
    // its cost.
    PlayerCarDamageEvent onBus(lost);
    EventManager::DispatchEvent(onBus);
    if (carEvents) {
        PlayerCarDamageEvent onCar(lost);
        carEvents->Dispatch(onCar);
    }
}
