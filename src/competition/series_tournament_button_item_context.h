/** @file series_tournament_button_item_context.h One tournament of a day as a list button: its rules, prizes, progress, lock and day timer. */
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
    engine::ui::ObservableProperty<float> Progress{this, "Progress"};
    engine::ui::ObservableProperty<std::string> Title{this, "Title"};
    engine::ui::ObservableProperty<std::string> CogMin{this, "CogMin"};
    engine::ui::ObservableProperty<std::string> CogMax{this, "CogMax"};
    engine::ui::ObservableProperty<bool> IsCoupe{this, "IsCoupe"};
    engine::ui::ObservableProperty<bool> IsSedan{this, "IsSedan"};
    engine::ui::ObservableProperty<bool> IsCrossover{this, "IsCrossover"};
    engine::ui::ObservableProperty<bool> IsSuv{this, "IsSuv"};
    engine::ui::ObservableProperty<bool> IsAll{this, "IsAll"};
    engine::ui::ObservableProperty<std::string> CarRarity{this, "CarRarity"};
    engine::ui::ObservableProperty<std::string> PrizeSilver{this, "PrizeSilver"};
    engine::ui::ObservableProperty<std::string> PrizeCards{this, "PrizeCards"};
    engine::ui::ObservableProperty<std::string> PartRarity{this, "PartRarity"};
    engine::ui::ObservableProperty<bool> PartsAll{this, "PartsAll"};
    engine::ui::ObservableProperty<bool> ShowPartsRarity{this, "ShowPartsRarity"};
    engine::ui::ObservableProperty<bool> ShowPartsBrands{this, "ShowPartsBrands"};
    engine::ui::ObservableProperty<bool> BrandRocket{this, "BrandRocket"};
    engine::ui::ObservableProperty<bool> BrandZarraz{this, "BrandZarraz"};
    engine::ui::ObservableProperty<bool> BrandTampa{this, "BrandTampa"};
    engine::ui::ObservableProperty<bool> NoCurrent{this, "NoCurrent"};
    engine::ui::ObservableProperty<std::string> NoCurrentAlert{this, "NoCurrentAlert"};
    /// The terminal row's own texts: the localised name, and the allowed classes by name ("all"
    /// when any), since the class flags name classes the built-in rows do not use.
    engine::ui::ObservableProperty<std::string> Name{this, "Name"};
    engine::ui::ObservableProperty<std::string> Classes{this, "Classes"};

    RaceOrigin type = RaceOrigin::Tournament;
    std::function<void(SeriesTournamentButtonItemContext&)> OnSelect;
    int deltaDays = 0;
    /// Taken again before each use: a stored record lives in the profile's list, which moves.
    std::shared_ptr<DataModel::TournamentData> data;
    int playerLevel = 0;

    void UpdateContext();
    /// Another day's lock: over for a past day, the time to its start for a later one.
    void UpdateContextTimer();
    void OnClick();
    const TournamentConfig& GetConfig() const { return config_; }

private:
    void TakeData();
    TournamentConfig config_;
};
