/** @file road_contact.cpp Telling the cars that reach a zone apart. */
#include "race/track/road_contact.h"

#include "car/drive/bot_car_control.h"
#include "car/drive/free_ride_car_control.h"
#include "car/drive/player_car_control.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"

RoadContact RoadContact::Of(const engine::BoxCollider& other) {
    // One walk up the parents answers each kind as its own search would (the first live
    // component of the kind on the nearest object holding one), asked on every contact. The
    // player's and the bot's controls are race car controls, so only those are asked for them.
    RoadContact contact;
    for (const engine::GameObject* o = &other.gameObject(); o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->IsDestroyed()) continue;
            if (!contact.car || !contact.player || !contact.bot)
                if (auto* car = engine::ComponentCast<CarControl>(c.get())) {
                    if (!contact.car) contact.car = car;
                    if (!contact.player) contact.player = engine::ComponentCast<PlayerCarControl>(c.get());
                    if (!contact.bot) contact.bot = engine::ComponentCast<BotCarControl>(c.get());
                }
            if (!contact.freeRide) contact.freeRide = engine::ComponentCast<FreeRideCarControl>(c.get());
        }
        if (contact.car && contact.player && contact.bot && contact.freeRide) break;
    }
    return contact;
}
