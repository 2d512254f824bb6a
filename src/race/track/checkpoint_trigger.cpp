/** @file checkpoint_trigger.cpp The checkpoint zone's model and its contact. */
#include "race/track/checkpoint_trigger.h"

#include <string>

#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/game_object.h"
#include "race/track/road_contact.h"
#include "race/track/road_trigger_events.h"

// Hangs the marker model on the zone and handles the touch of the player's car, which raises the
// event and switches the zone off.
void CheckpointTrigger::Init() {
    prizeObject = ResourcesManager::InstantiateTemplate(&gameObject(), std::string(MODEL_URI) + "Checkpoint");
    if (!prizeObject) return;
    prizeObject->SetParent(&gameObject());
    prizeObject->transform().localPosition = {0, 1.1f, 0};
}

void CheckpointTrigger::OnTriggerEnter(engine::BoxCollider& other) { OnContact(other); }

void CheckpointTrigger::OnContact(engine::BoxCollider& other) {
    if (!IsActiveAndEnabled() || !RoadContact::Of(other).player) return;
    CheckpointObtainedEvent e;
    EventManager::DispatchEvent(e);
    // An inactive zone fails the test at the top, so a further contact raises no second event
    // until it is switched on again.
    gameObject().SetActive(false);
}
