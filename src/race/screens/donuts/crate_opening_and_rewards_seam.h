/** @file crate_opening_and_rewards_seam.h The crate opening dialog and the rewards dialog, each awaited. */
#pragma once

#include <string>
#include <vector>

#include "config/league_records.h"
#include "engine/routine.h"
#include "profile/resource_item.h"


/// Each opens its dialog by name and waits for it to close.
namespace CrateOpeningAndRewardsSeam {

/// Opens "LeagueCrateOpeningDialog" on the crate, which rolls and grants the loot, and waits for it to close.
engine::Routine OpenCrate(LeagueCratesConfig crate, std::string source, std::string price);
/// Opens "Rewards" showing the items and waits for it to close.
engine::Routine ShowRewards(std::vector<DataModel::Constants::ResourceItem> items);

}  // namespace CrateOpeningAndRewardsSeam
