/** @file nitro_lane_trigger.h One nitro pick-up of a row along a lane; it never hides. */
#pragma once

#include "engine/component.h"
#include "engine/physics/contact_listener.h"
#include "race/nitro_lane.h"

/// Refills `amount` percent of the nitro of every race car that reaches it; for the player's
/// car it also raises "PrizeObtained" with the prize "NITRO_LANE" of that amount.
class NitroLaneTrigger : public engine::Component, public engine::ContactListener {
public:
    void OnTriggerEnter(engine::BoxCollider& other) override;

    NitroLane nitroLane;
};
