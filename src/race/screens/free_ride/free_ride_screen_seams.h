/** @file free_ride_screen_seams.h The free ride's call into the league rewards dialog until it is built. */
#pragma once

#include <vector>

#include "profile/resource_item.h"

class DialogController;

namespace FreeRideScreenSeams {

/// SEAM: `RaceRewardsLeagueController::Initialize(prizes, result)` on the dialog
/// "RaceRewardsLeague". Opens the dialog by name; on its stand-in the prizes are listed under
/// its title. None when the dialog cannot be opened.
DialogController* ShowRewards(const std::vector<DataModel::Constants::ResourceItem>& prizes, bool result);

}  // namespace FreeRideScreenSeams
