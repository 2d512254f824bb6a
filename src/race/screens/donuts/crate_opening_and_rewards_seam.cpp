/** @file crate_opening_and_rewards_seam.cpp The crate opening dialog opened on its crate; the rewards
 * dialog shown with its items. */
#include "race/screens/donuts/crate_opening_and_rewards_seam.h"

#include "config/league_records.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/rewards_controller.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace CrateOpeningAndRewardsSeam {

// Shows a dialog, fills it, and stays suspended until it closes, so a caller that yields on either
// routine can chain dialogs one after another. Parameters are taken by value because the coroutine
// keeps them across the wait, when a caller's reference could be gone.
engine::Routine OpenCrate(LeagueCratesConfig crate, std::string source, std::string price) {
    UiController* ui = UiController::InstanceIfAny();
    auto* dialog = ui ? ui->ShowDialog<CrateOpeningDialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG)
                      : nullptr;
    // With no UI or no dialog the routine ends at once, and the awaiting caller carries on.
    if (!dialog) co_return;
    dialog->Initialize(crate, source, price);
    co_yield dialog->Wait();
}

engine::Routine ShowRewards(std::vector<DataModel::Constants::ResourceItem> items) {
    UiController* ui = UiController::InstanceIfAny();
    RewardsController* dialog = ui ? ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS) : nullptr;
    if (!dialog) co_return;
    dialog->Initialize(items);
    co_yield dialog->Wait();
}

}  // namespace CrateOpeningAndRewardsSeam
