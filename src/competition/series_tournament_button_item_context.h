/** @file series_tournament_button_item_context.h One tournament of a day as a list button: its lock, title and day timer. */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/event_records.h"
#include "engine/ui/view_model.h"
#include "profile/race_origin.h"
#include "profile/race_progress_data.h"

class SeriesTournamentButtonItemContext : public engine::ui::ViewModel {
public:
    /// Takes the day's record of the tournament, then `UpdateContext`.
    SeriesTournamentButtonItemContext(RaceOrigin origin, const TournamentConfig& config, int deltaDays);
    ~SeriesTournamentButtonItemContext() override = default;

    engine::ui::ObservableProperty<bool> IsUnlocked{this, "IsUnlocked"};
    engine::ui::ObservableProperty<bool> IsStarted{this, "IsStarted"};
    engine::ui::ObservableProperty<std::string> UnlockPoints{this, "UnlockPoints"};
    engine::ui::ObservableProperty<std::string> Title{this, "Title"};
    engine::ui::ObservableProperty<bool> NoCurrent{this, "NoCurrent"};

    RaceOrigin type = RaceOrigin::Tournament;
    std::function<void(SeriesTournamentButtonItemContext&)> OnSelect;
    int deltaDays = 0;
    std::shared_ptr<DataModel::TournamentData> data;
    int playerLevel = 0;

    void UpdateContext();
    /// Another day's lock: over for a past day, the time to its start for a later one.
    void UpdateContextTimer();
    void OnClick();
    const TournamentConfig& GetConfig() const { return config_; }

private:
    TournamentConfig config_;
};
