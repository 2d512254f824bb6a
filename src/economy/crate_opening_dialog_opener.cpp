/** @file crate_opening_dialog_opener.cpp Opening the crate opening dialog with its crate. */
#include "economy/crate_opening_dialog_opener.h"

#include "config/league_records.h"
#include "economy/crate_opening_dialog_controller.h"
#include "profile/crate_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace CrateOpeningDialogOpener {

namespace {

// Shows the crate opening dialog and then, in a separate step, hands it a slot record or a crate
// row with the source and price of the opening.
CrateOpeningDialogController* Open() {
    UiController* ui = UiController::InstanceIfAny();
    return ui ? ui->ShowDialog<CrateOpeningDialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG) : nullptr;
}

}  // namespace

DialogController* OpenSlot(const DataModel::CrateSlotData& slot, const std::string& source, const std::string& price) {
    auto* dialog = Open();
    // Open gives null without a UiController or a dialog; Initialize is then skipped and the
    // caller receives the null.
    if (dialog) dialog->Initialize(slot, source, price);
    return dialog;
}

DialogController* OpenRow(const LeagueCratesConfig& crate, const std::string& source, const std::string& price) {
    auto* dialog = Open();
    if (dialog) dialog->Initialize(crate, source, price);
    return dialog;
}

}  // namespace CrateOpeningDialogOpener
