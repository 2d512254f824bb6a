/** @file crate_opening_and_rewards_seam.cpp The crate-opening dialog opened by name and told what
 * it shows through its title; the rewards dialog shown with its items. */
#include "race/screens/donuts/crate_opening_and_rewards_seam.h"

#include "config/league_records.h"
#include "core/console.h"
#include "economy/rewards_controller.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/stand_in_controllers.h"
#include "ui/ui_controller.h"

namespace CrateOpeningAndRewardsSeam {

namespace {

engine::Routine Open(std::string name, std::string shows) {
    UiController* ui = UiController::InstanceIfAny();
    DialogController* dialog = ui ? ui->ShowDialog<DialogController>(name) : nullptr;
    if (!dialog) co_return;
    if (auto* holder = dialog->gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<StandInContext>())
            context->Title = name + ": " + shows;
    co_yield dialog->Wait();
}

}  // namespace

engine::Routine OpenCrate(const LeagueCratesConfig& crate, std::string source, std::string price) {
    Console::Log("[CrateOpeningAndRewardsSeam] crate " + crate.id + " from " + source + ", price " +
                 price);
    return Open(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG, crate.id);
}

engine::Routine ShowRewards(std::vector<DataModel::Constants::ResourceItem> items) {
    UiController* ui = UiController::InstanceIfAny();
    RewardsController* dialog = ui ? ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS) : nullptr;
    if (!dialog) co_return;
    dialog->Initialize(items);
    co_yield dialog->Wait();
}

}  // namespace CrateOpeningAndRewardsSeam
