/** @file recipient_reserved_prizes_controller.h Pays the prizes a race reserved once the map is shown again. */
#pragma once

#include "engine/component.h"

/// On the map hub's screen object. Crates and crate keys stay reserved for the crate rules.
class RecipientReservedPrizesController : public engine::Component {
public:
    /// Stores every payable reserved entry and removes it from the record; then the refresh
    /// events and one save.
    static void ApplyReservedPrizes();

protected:
    void OnEnable() override { ApplyReservedPrizes(); }
};
