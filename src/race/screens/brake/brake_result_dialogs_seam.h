/** @file brake_result_dialogs_seam.h The prize dialogs the brake race's ending opens, by name. */
#pragma once

#include <vector>

#include "profile/resource_item.h"

class DialogController;

/// Opens its dialog by name over the top screen and hands it what the real dialog is
/// initialised with; none when the dialog cannot be opened. The caller waits for the close.
namespace BrakeResultDialogsSeam {

/// "Rewards" with the items (`RewardsController::Initialize`).
DialogController* OpenRewards(const std::vector<DataModel::Constants::ResourceItem>& items);

}  // namespace BrakeResultDialogsSeam
