/** @file tournament_stage_crate.cpp The stage crate handed to the crate opening dialog. */
#include "competition/tournaments/tournament_stage_crate.h"

#include "config/league_records.h"
#include "core/console.h"
#include "economy/crate_opening_dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace TournamentStageCrate {

// Opens the crate opening dialog for one stage crate and reports whether that worked: the request
// is logged first, then the dialog is asked for and given the same crate, source and price.
bool Open(const LeagueCratesConfig& crate, const std::string& source, const std::string& price) {
    Console::Log("[TournamentStageCrate] crate " + crate.id + " with " + std::to_string(crate.money) + " silver and " +
                 std::to_string(crate.cardsTotalAmount) + " cards from " + source + ", price " + price);
    UiController* ui = UiController::InstanceIfAny();
    auto* dialog = ui ? ui->ShowDialog<CrateOpeningDialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG) : nullptr;
    // Null covers two cases, no UiController and a dialog that was not shown, and returning here
    // keeps Initialize from being called on it.
    if (!dialog) {
        Console::Error("[TournamentStageCrate] crate " + crate.id + ": \"LeagueCrateOpeningDialog\" did not open");
        return false;
    }
    dialog->Initialize(crate, source, price);
    return true;
}

}  // namespace TournamentStageCrate
