/** @file player_car_damage_event.h The player's car hit something and lost speed. */
#pragma once

#include "core/event.h"

class PlayerCarDamageEvent : public Events::Event {
public:
    static constexpr const char* ID = "PlayerCarDamage";
    explicit PlayerCarDamageEvent(float force) : Events::Event(ID), Force(force) {}
    float Force;  ///< the speed the hit cost, m/s
};
