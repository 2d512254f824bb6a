/** @file traffic_trigger.h A traffic release zone: the player releases its cars, a bot first removes them. */
#pragma once

#include "engine/component.h"
#include "race/track/triggers_data.h"

class TrafficTrigger : public engine::Component {
public:
    int id = 0;  ///< the zone's index in the track's list
    TriggerProducer producer = TriggerProducer::any;

    /// Raises "run" with the zone's id and hides the zone.
    void HandlerActivate();
    /// Raises "REMOVE" with the zone's id and hides the zone.
    void HandlerDestroy();
};
