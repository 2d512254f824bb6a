/** @file traffic_trigger.cpp Releasing or removing a zone's traffic. */
#include "race/track/traffic_trigger.h"

#include "core/event_manager.h"
#include "engine/game_object.h"
#include "race/track/road_contact.h"
#include "race/track/road_trigger_events.h"

void TrafficTrigger::OnContact(engine::BoxCollider& other) {
    // Hiding the zone makes this test fail on later contacts, which is what limits the zone to one
    // event per start.
    if (!IsActiveAndEnabled()) return;
    const RoadContact contact = RoadContact::Of(other);
    // The player is tested first, so a contact counted as both would release the cars. Contacts
    // that are neither leave the zone waiting.
    if (contact.player) {
        HandlerActivate();
    } else if (contact.bot) {
        HandlerDestroy();
    }
}

void TrafficTrigger::HandlerActivate() {
    TrafficTriggerEvent e(TrafficTriggerEvent::RUN, id);
    EventManager::DispatchEvent(e);
    gameObject().SetActive(false);
}

void TrafficTrigger::HandlerDestroy() {
    TrafficTriggerEvent e(TrafficTriggerEvent::REMOVE, id);
    EventManager::DispatchEvent(e);
    gameObject().SetActive(false);
}
