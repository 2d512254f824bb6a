/** @file prize_trigger.h A bonus prize on the road. */
#pragma once

#include "engine/component.h"
#include "engine/physics/contact_listener.h"
#include "race/race_bonus_prize.h"

/// Taken once by the player's car or a free-ride car: raises "PrizeObtained" with the prize and
/// hides until the zones' `Reset`.
class PrizeTrigger : public engine::Component, public engine::ContactListener {
public:
    void OnTriggerEnter(engine::BoxCollider& other) override;

    RaceBonusPrize prize;
};
