/** @file player_hint_trigger.h A nitro or drift hint zone; the car controls read it on entering. */
#pragma once

#include "engine/component.h"
#include "race/track/triggers_data.h"

class PlayerHintTrigger : public engine::Component {
public:
    Sides TrackDirection = Sides::left;
};
