/** @file crate_opening_and_rewards_seam.h Stand-ins for the crate-opening and rewards dialogs'
 * set-up until they are built. */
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
/// SEAM: RewardsController::Initialize (items) on "Rewards".
engine::Routine ShowRewards(std::vector<DataModel::Constants::ResourceItem> items);

}  // namespace CrateOpeningAndRewardsSeam
