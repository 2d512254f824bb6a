/** @file tournament_stage_crate.cpp The crate opening dialog opened by name for the stage crate. */
#include "competition/tournaments/tournament_stage_crate.h"

#include "config/league_records.h"
#include "core/console.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "state/localization_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/stand_in_controllers.h"
#include "ui/ui_controller.h"

namespace TournamentStageCrate {

void Open(const LeagueCratesConfig& crate, const std::string& source, const std::string& price) {
    Console::Log("[TournamentStageCrate] crate " + crate.id + " with " + std::to_string(crate.money) + " silver and " +
                 std::to_string(crate.cardsTotalAmount) + " cards from " + source + ", price " + price);
    UiController* ui = UiController::InstanceIfAny();
    DialogController* dialog = ui ? ui->ShowDialog<DialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG) : nullptr;
    if (!dialog) return;
    if (auto* holder = dialog->gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<StandInContext>())
            context->Title = std::string(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG) + ": " +
                             LocalizationManager::Get(crate.name) + ", " + std::to_string(crate.money) + " silver, " +
                             std::to_string(crate.cardsTotalAmount) + " cards";
}

}  // namespace TournamentStageCrate
