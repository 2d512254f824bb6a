/** @file brake_result_dialogs_seam.h The result and prize dialogs the brake race's ending opens, by name. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/resource_item.h"

class DialogController;
struct LeagueCratesConfig;
struct RaceData;
namespace DataModel {
struct CarData;
}

/// Each opens its dialog by name over the top screen and hands it what the real dialog is
/// initialised with; none when the dialog cannot be opened. The caller waits for the close.
namespace BrakeResultDialogsSeam {

using Cars = std::vector<std::shared_ptr<DataModel::CarData>>;

/// SEAM: RaceLooseController::Initialize(race, cars, wins 0, no prizes) of "RaceLoose".
DialogController* OpenRaceLoose(std::shared_ptr<RaceData> race, const Cars& cars);
/// SEAM: RaceWinController::Initialize(race, cars) of "RaceWin".
DialogController* OpenRaceWin(std::shared_ptr<RaceData> race, const Cars& cars);
/// SEAM: CrateOpeningDialogController::Initialize(crate, source, price) of "LeagueCrateOpeningDialog".
DialogController* OpenCrate(const LeagueCratesConfig& crate, const std::string& source, const std::string& price);
/// SEAM: RewardsController::Initialize(items) of "Rewards".
DialogController* OpenRewards(const std::vector<DataModel::Constants::ResourceItem>& items);

}  // namespace BrakeResultDialogsSeam
