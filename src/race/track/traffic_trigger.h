/** @file traffic_trigger.h A traffic release zone: the player releases its cars, a bot first removes them. */
#pragma once

#include "engine/component.h"
#include "engine/physics/contact_listener.h"
#include "race/track/triggers_data.h"

/// Acts once, on the first player or bot car that reaches it (`producer` is not consulted),
/// and hides until the zones' `Reset`.
class TrafficTrigger : public engine::Component, public engine::ContactListener {
public:
    int id = 0;  ///< the zone's index in the track's list
    TriggerProducer producer = TriggerProducer::any;

    void OnTriggerEnter(engine::BoxCollider& other) override { OnContact(other); }
    /// Raises "run" with the zone's id and hides the zone.
    void HandlerActivate();
    /// Raises "REMOVE" with the zone's id and hides the zone.
    void HandlerDestroy();

protected:
    /// The player's car releases, else a bot's removes.
    virtual void OnContact(engine::BoxCollider& other);
};
