/** @file free_ride_screen_seams.cpp Opening the league rewards dialog after a free ride. */
#include "race/screens/free_ride/free_ride_screen_seams.h"

#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/stand_in_controllers.h"
#include "ui/ui_controller.h"

namespace FreeRideScreenSeams {

// Opens the league rewards dialog by name and, when the opened object carries a StandInContext,
// writes the prizes into its title. The dialog is returned even when no such context is found, so
// a non-null result says only that it opened.
DialogController* ShowRewards(const std::vector<DataModel::Constants::ResourceItem>& prizes, bool result) {
    UiController* ui = UiController::Instance();
    auto* dialog = ui ? ui->ShowDialog<DialogController>(DialogNameConstants::RACE_REWARDS_LEAGUE) : nullptr;
    if (!dialog) return nullptr;
    (void)result;
    auto* holder = dialog->gameObject().GetComponent<engine::ui::DataContext>();
    if (auto stand = holder ? holder->GetViewModelAs<StandInContext>() : nullptr) {
        std::string list;
        // Each item brings its own leading line break: Id "gold" with Amount 50 adds a line "gold
        // +50", and an empty list leaves the heading alone.
        for (const auto& item : prizes) list += "\n" + item.Id + " +" + std::to_string(item.Amount);
        stand->Title = std::string(DialogNameConstants::RACE_REWARDS_LEAGUE) + " (stand-in)" + list;
    }
    return dialog;
}

}  // namespace FreeRideScreenSeams
