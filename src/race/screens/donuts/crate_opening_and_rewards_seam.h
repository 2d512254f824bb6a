/** @file crate_opening_and_rewards_seam.h The crate-opening dialog's stand-in set-up, and the
 * rewards dialog. */
#pragma once

#include <string>
#include <vector>

#include "engine/routine.h"
#include "profile/resource_item.h"

struct LeagueCratesConfig;

/// Each opens its dialog by name and waits for it to close.
namespace CrateOpeningAndRewardsSeam {

/// SEAM: CrateOpeningDialogController::Initialize (crate, source, price) on
/// "LeagueCrateOpeningDialog", which rolls and grants the loot.
engine::Routine OpenCrate(const LeagueCratesConfig& crate, std::string source, std::string price);
/// Opens "Rewards" showing the items and waits for it to close.
engine::Routine ShowRewards(std::vector<DataModel::Constants::ResourceItem> items);

}  // namespace CrateOpeningAndRewardsSeam
