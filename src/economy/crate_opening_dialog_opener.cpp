/** @file crate_opening_dialog_opener.cpp Opening the crate opening dialog until its controller takes its data. */
#include "economy/crate_opening_dialog_opener.h"

#include "config/league_records.h"
#include "core/console.h"
#include "profile/crate_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace CrateOpeningDialogOpener {

namespace {

DialogController* Open(const std::string& what, const std::string& source, const std::string& price) {
    Console::Log("[CrateOpeningDialogOpener] " + what + " opens from " + source + ", " + price);
    UiController* ui = UiController::InstanceIfAny();
    return ui ? ui->ShowDialog<DialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG) : nullptr;
}

}  // namespace

DialogController* OpenSlot(const DataModel::CrateSlotData& slot, const std::string& source, const std::string& price) {
    return Open(slot.Id.value_or(""), source, price);
}

DialogController* OpenRow(const LeagueCratesConfig& crate, const std::string& source, const std::string& price) {
    return Open(crate.id, source, price);
}

}  // namespace CrateOpeningDialogOpener
