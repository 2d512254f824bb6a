/** @file recipient_reserved_prizes_controller.h Pays the prizes a race reserved once the map is shown again. */
#pragma once

#include "engine/component.h"
#include "engine/routine.h"

/// On the map hub's screen object. Crates and crate keys stay reserved for the crate rules.
class RecipientReservedPrizesController : public engine::Component {
public:
    /// Stores every payable reserved entry and removes it from the record; then the refresh
    /// events and one save. True when league points were stored.
    static bool ApplyReservedPrizes();

protected:
    /// "LEAGUE_RATING_UPDATED" follows stored league points on the next frame, once the hub's
    /// widgets listen.
    void OnEnable() override;

private:
    engine::Routine AnnounceLeaguePoints();
};
