/** @file road_contact.cpp Telling the cars that reach a zone apart. */
#include "race/track/road_contact.h"

#include "car/drive/bot_car_control.h"
#include "car/drive/player_car_control.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "race/track/free_ride_car_control.h"

RoadContact RoadContact::Of(const engine::BoxCollider& other) {
    const engine::GameObject& object = other.gameObject();
    RoadContact contact;
    contact.car = object.GetComponentInParent<CarControl>();
    contact.player = object.GetComponentInParent<PlayerCarControl>();
    contact.bot = object.GetComponentInParent<BotCarControl>();
    contact.freeRide = object.GetComponentInParent<FreeRideCarControl>();
    return contact;
}
