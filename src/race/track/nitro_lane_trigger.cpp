/** @file nitro_lane_trigger.cpp A nitro refill on the road. */
#include "race/track/nitro_lane_trigger.h"

#include <string>

#include "car/drive/car_control.h"
#include "car/drive/nitro_car_modifier.h"
#include "core/event_manager.h"
#include "race/track/road_contact.h"
#include "race/track/road_trigger_events.h"

// Refills the nitro of a race car that touches the zone, then reports the prize if the car is the
// player's.
void NitroLaneTrigger::OnTriggerEnter(engine::BoxCollider& other) {
    if (!IsActiveAndEnabled()) return;
    const RoadContact contact = RoadContact::Of(other);
    if (!contact.car) return;
    if (auto* nitro = contact.car->GetCarModifier<NitroCarModifier>())
        nitro->RestorePercents(nitroLane.amount / 100);
    // Other cars stop here, already refilled. The player's event follows even when the car has no
    // nitro modifier.
    if (!contact.player) return;
    PrizeObtainedEvent e(RaceBonusPrize{std::string(RaceBonusPrize::NITRO_LANE), nitroLane.amount});
    EventManager::DispatchEvent(e);
}
