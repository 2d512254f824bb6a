/** @file crate_opening_dialog_opener.h The crate opening dialog opened over the top screen for a slot crate or a crate row. */
#pragma once

#include <string>

namespace DataModel {
struct CrateSlotData;
}
class DialogController;
struct LeagueCratesConfig;

/// None when the dialog cannot be opened.
namespace CrateOpeningDialogOpener {

/// SEAM: CrateOpeningDialogController::Initialize(slot, source, price) of "LeagueCrateOpeningDialog".
DialogController* OpenSlot(const DataModel::CrateSlotData& slot, const std::string& source, const std::string& price);
/// SEAM: CrateOpeningDialogController::Initialize(crate, source, price).
DialogController* OpenRow(const LeagueCratesConfig& crate, const std::string& source, const std::string& price);

}  // namespace CrateOpeningDialogOpener
