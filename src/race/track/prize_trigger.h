/** @file prize_trigger.h A bonus prize on the road. */
#pragma once

#include "engine/component.h"
#include "race/race_bonus_prize.h"

class PrizeTrigger : public engine::Component {
public:
    RaceBonusPrize prize;
};
