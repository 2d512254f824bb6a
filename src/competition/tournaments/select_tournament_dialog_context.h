/** @file select_tournament_dialog_context.h The bound view model of the dialog "SelectTournament". */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competition/series_tournament_button_item_context.h"
#include "engine/ui/view_model.h"
#include "state/global_data.h"

class SelectTournamentDialogContext : public engine::ui::ViewModel {
public:
    /// The buttons in list order; the dialog makes one row of the template for each.
    std::vector<std::shared_ptr<SeriesTournamentButtonItemContext>> TournamentItems;
    engine::ui::ObservableProperty<bool> IsDebug{this, "IsDebug", GlobalData::IsDebug};
    engine::ui::ObservableProperty<int> CurrentLeagueRatingPoints{this, "CurrentLeagueRatingPoints"};
    engine::ui::ObservableProperty<std::string> TournamentTimer{this, "TournamentTimer"};
};
