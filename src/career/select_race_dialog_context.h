/** @file select_race_dialog_context.h What the race selection dialogs show: tabs, race kind buttons, league and season headers. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "career/race_challenge_button_item_context.h"
#include "career/race_type_button_item_context.h"
#include "competition/series_tournament_button_item_context.h"
#include "engine/ui/view_model.h"
#include "state/global_data.h"

// Holds what the race selection views bind to: tab flags, markers, league and season figures, and
// a context for each race kind's button. The owner calls MakeMissionButtons once to fill five of
// the button slots, and later walks the same five through MissionButtons to refresh them. ShowTab
// turns a single tab value into three flags that views can bind to. The item lists and button
// pointers are plain members, so replacing them notifies no view.
enum class EnumSelectRaceTab { Races = 0, Challenge = 1, Tournament = 2 };

// The button pointers are null until MakeMissionButtons has run, so views must be bound after it
// or test for null.
class SelectRaceDialogContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<RaceChallengeButtonItemContext>> ChallengeItems;
    std::vector<std::shared_ptr<SeriesTournamentButtonItemContext>> TournamentItems;
    engine::ui::ObservableProperty<bool> CanStart{this, "CanStart"};
    engine::ui::ObservableProperty<int> PrizeSilver{this, "PrizeSilver"};
    engine::ui::ObservableProperty<int> PrizeCarXp{this, "PrizeCarXp"};
    engine::ui::ObservableProperty<std::string> RaceIcon{this, "RaceIcon"};
    engine::ui::ObservableProperty<std::string> RaceTypeDesc{this, "RaceTypeDesc"};
    // Takes the global flag as it stands when the context is made.
    engine::ui::ObservableProperty<bool> IsDebug{this, "IsDebug", GlobalData::IsDebug};
    engine::ui::ObservableProperty<bool> IsTabRaces{this, "IsTabRaces"};
    engine::ui::ObservableProperty<bool> IsTabChallenge{this, "IsTabChallenge"};
    engine::ui::ObservableProperty<bool> IsTabTournament{this, "IsTabTournament"};
    // Nothing here ties a marker's flag to its count; whoever changes one has to set the other,
    // for challenges and tournaments alike.
    engine::ui::ObservableProperty<bool> IsShowChallengeMarker{this, "IsShowChallengeMarker"};
    engine::ui::ObservableProperty<int> CountChallengeMarker{this, "CountChallengeMarker"};
    engine::ui::ObservableProperty<bool> IsShowTournamentMarker{this, "IsShowTournamentMarker"};
    engine::ui::ObservableProperty<int> CountTournamentMarker{this, "CountTournamentMarker"};
    std::shared_ptr<RaceTypeButtonItemContext> ButtonCrowdRaces;
    std::shared_ptr<RaceTypeButtonItemContext> ButtonGhostRaces;
    std::shared_ptr<RaceTypeButtonItemContext> ButtonTimeTrials;
    std::shared_ptr<RaceTypeButtonItemContext> ButtonDragRacers;
    std::shared_ptr<RaceTypeButtonItemContext> ButtonDragNRace;
    // Neither MakeMissionButtons nor MissionButtons touches this slot, so it stays null unless the
    // owner sets it.
    std::shared_ptr<RaceTypeButtonItemContext> ButtonDriftTrains;
    engine::ui::ObservableProperty<int> CurrentLeagueRatingPoints{this, "CurrentLeagueRatingPoints"};
    engine::ui::ObservableProperty<std::string> TournamentTimer{this, "TournamentTimer"};
    engine::ui::ObservableProperty<int> LeagueIndex{this, "LeagueIndex"};
    engine::ui::ObservableProperty<std::string> LeagueTitle{this, "LeagueTitle"};
    engine::ui::ObservableProperty<float> CurrentProgress{this, "CurrentProgress"};
    engine::ui::ObservableProperty<int> LeaguePrizeCup{this, "LeaguePrizeCup"};
    engine::ui::ObservableProperty<int> LeaguePrizeFlag{this, "LeaguePrizeFlag"};
    engine::ui::ObservableProperty<int> LeaguePrizeSilver{this, "LeaguePrizeSilver"};
    engine::ui::ObservableProperty<float> SeasonProgress{this, "SeasonProgress"};
    engine::ui::ObservableProperty<std::string> SeasonTimer{this, "SeasonTimer"};

    /// One tab flag at a time.
    void ShowTab(EnumSelectRaceTab tab) {
        // Each flag is written on every call, which also clears the previous tab: Challenge gives
        // false, true, false. Between the assignments two flags can be on, as when going from
        // Challenge back to Races, so read them only after the call.
        IsTabRaces = tab == EnumSelectRaceTab::Races;
        IsTabChallenge = tab == EnumSelectRaceTab::Challenge;
        IsTabTournament = tab == EnumSelectRaceTab::Tournament;
    }
    /// Makes the five buttons that carry a mission, each refreshing with `refresh` and picked with `select`.
    void MakeMissionButtons(const std::function<void()>& refresh, const std::function<void(RaceOrigin)>& select) {
        // Slots and kinds are paired by position, the third slot being ButtonTimeTrials for
        // TimeTrials. A new kind needs an entry at the same place in both arrays, as the loop runs
        // to the length of `kinds` and would read past a shorter `slots`.
        std::shared_ptr<RaceTypeButtonItemContext>* slots[] = {&ButtonCrowdRaces, &ButtonGhostRaces, &ButtonTimeTrials,
                                                               &ButtonDragRacers, &ButtonDragNRace};
        constexpr RaceOrigin kinds[] = {RaceOrigin::CrowdRaces, RaceOrigin::GhostRaces, RaceOrigin::TimeTrials,
                                        RaceOrigin::DragRacers, RaceOrigin::DragNRace};
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            auto button = std::make_shared<RaceTypeButtonItemContext>(kinds[i], refresh);
            // Copies both the callback and the kind, so the button can be pressed long after this
            // call and its arguments are gone.
            button->OnSelect = [select, origin = kinds[i]] { select(origin); };
            *slots[i] = std::move(button);
        }
    }
    /// The five buttons that carry a mission, in refresh order.
    std::vector<std::shared_ptr<RaceTypeButtonItemContext>> MissionButtons() const {
        // Shares the contexts instead of copying them, so a refresh through this list reaches the
        // buttons on screen. Unset slots are left out, which makes the list empty before
        // MakeMissionButtons.
        std::vector<std::shared_ptr<RaceTypeButtonItemContext>> all;
        for (const auto& b : {ButtonCrowdRaces, ButtonGhostRaces, ButtonTimeTrials, ButtonDragRacers, ButtonDragNRace})
            if (b) all.push_back(b);
        return all;
    }
};
