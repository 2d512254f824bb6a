/** @file traffic_car_slalom_trigger.cpp A slalom point for passing close by a traffic car. */
#include "race/track/traffic_car_slalom_trigger.h"

#include "core/event_manager.h"
#include "race/track/road_contact.h"
#include "race/track/traffic_car_control.h"

namespace {

// Awards a slalom point when the player's car passes a gate of an uncrashed traffic car, then
// hides all of that car's gates. TrafficCarControl::Init normally supplies the car and the gate
// list; Start searches the hierarchy only for what is still unset.
void Collect(engine::GameObject& object, std::vector<TrafficCarSlalomTrigger*>& out) {
    if (auto* gate = object.GetComponent<TrafficCarSlalomTrigger>()) out.push_back(gate);
    for (engine::GameObject* child : object.children()) Collect(*child, out);
}

}  // namespace

void TrafficCarSlalomTrigger::Start() {
    if (!trafficCarControl)
        trafficCarControl = gameObject().GetComponentInParent<TrafficCarControl>();
    // The search begins at the parent so that sibling gates are found too.
    if (triggersList.empty() && gameObject().parent())
        Collect(*gameObject().parent(), triggersList);
}

void TrafficCarSlalomTrigger::OnTriggerEnter(engine::BoxCollider& other) {
    if (!IsActiveAndEnabled() || !RoadContact::Of(other).player) return;
    if (!trafficCarControl)
        trafficCarControl = gameObject().GetComponentInParent<TrafficCarControl>();
    if (trafficCarControl && trafficCarControl->isCrashed()) return;
    EventManager::DispatchEvent(SLALOM_OBTAINED);
    // Without a list the gate must at least hide itself, or it could score again.
    if (triggersList.empty()) triggersList.push_back(this);
    for (auto* gate : triggersList) gate->gameObject().SetActive(false);
}
