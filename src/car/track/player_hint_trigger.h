/** @file player_hint_trigger.h A nitro or drift hint zone; the car controls read it on entering. */
#pragma once

#include "car/track/sides.h"
#include "engine/component.h"

class PlayerHintTrigger : public engine::Component {
public:
    Sides TrackDirection = Sides::left;
};
