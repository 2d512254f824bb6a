/** @file tournament_context.h The bound view model of the dialog "Tournament". */
#pragma once

#include <memory>
#include <string>

#include "competition/series_tournament_button_item_context.h"
#include "engine/ui/view_model.h"
#include "state/global_data.h"

class TournamentContext : public engine::ui::ViewModel {
public:
    /// The list button that opened the dialog; none after `ClearLinks`. The template shows its
    /// rules in a panel bound to it.
    std::shared_ptr<SeriesTournamentButtonItemContext> TournamentBtnContext;
    engine::ui::ObservableProperty<bool> Debug{this, "Debug", GlobalData::IsDebug};
    engine::ui::ObservableProperty<bool> IsStarted{this, "IsStarted"};
    engine::ui::ObservableProperty<bool> IsLocked{this, "IsLocked"};
    engine::ui::ObservableProperty<bool> IsFirstTournament{this, "IsFirstTournament"};
    engine::ui::ObservableProperty<bool> IsShowNext{this, "IsShowNext"};
    engine::ui::ObservableProperty<std::string> Name{this, "Name"};
    engine::ui::ObservableProperty<std::string> Type{this, "Type"};
    engine::ui::ObservableProperty<int> WinsCount{this, "WinsCount"};
    engine::ui::ObservableProperty<float> Progress{this, "Progress"};
    engine::ui::ObservableProperty<std::string> CurrentSilver{this, "CurrentSilver"};
    engine::ui::ObservableProperty<std::string> CurrentCards{this, "CurrentCards"};
    engine::ui::ObservableProperty<std::string> NextSilver{this, "NextSilver"};
    engine::ui::ObservableProperty<std::string> NextCards{this, "NextCards"};
    engine::ui::ObservableProperty<std::string> Price{this, "Price"};
    /// `Price` followed by the localised name of its resource: the paid start's label.
    engine::ui::ObservableProperty<std::string> PriceLabel{this, "PriceLabel"};
    engine::ui::ObservableProperty<std::string> Alert{this, "Alert"};
    engine::ui::ObservableProperty<std::string> LockedAlert{this, "LockedAlert"};
    engine::ui::ObservableProperty<std::string> LoseCount{this, "LoseCount"};
    engine::ui::ObservableProperty<bool> IsShowStartAlert{this, "IsShowStartAlert"};
    /// For the template's choice of controls: a free start, a paid start, or none.
    engine::ui::ObservableProperty<bool> CanStartFree{this, "CanStartFree"};
    engine::ui::ObservableProperty<bool> CanStartPaid{this, "CanStartPaid"};
    engine::ui::ObservableProperty<bool> CanNext{this, "CanNext"};
    engine::ui::ObservableProperty<bool> CanStop{this, "CanStop"};
};
