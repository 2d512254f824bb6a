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

/// `CrateOpeningDialogController::Initialize` with the slot record.
DialogController* OpenSlot(const DataModel::CrateSlotData& slot, const std::string& source, const std::string& price);
/// `CrateOpeningDialogController::Initialize` with the crate row.
DialogController* OpenRow(const LeagueCratesConfig& crate, const std::string& source, const std::string& price);

}  // namespace CrateOpeningDialogOpener
