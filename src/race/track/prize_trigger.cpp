/** @file prize_trigger.cpp A prize picked up. */
#include "race/track/prize_trigger.h"

#include "core/event_manager.h"
#include "engine/game_object.h"
#include "race/track/road_contact.h"
#include "race/track/road_trigger_events.h"

// Resolves the collider to a car, ignores contacts without a player or free-ride control, and
// dispatches the prize before hiding, so it pays once per activation.
void PrizeTrigger::OnTriggerEnter(engine::BoxCollider& other) {
    if (!IsActiveAndEnabled()) return;
    const RoadContact contact = RoadContact::Of(other);
    if (!contact.player && !contact.freeRide) return;
    PrizeObtainedEvent e(prize);
    EventManager::DispatchEvent(e);
    gameObject().SetActive(false);
}
