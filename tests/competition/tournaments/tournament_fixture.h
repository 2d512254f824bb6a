/** @file tournament_fixture.h The entry chain's hub with the tournament dialogs, three rotation days of tournaments at a fixed game time, and openers of each dialog. */
#pragma once

#include <memory>
#include <string>

#include "competition/chain/chain_dialogs_fixture.h"
#include "competition/series_tournament_button_item_context.h"
#include "competition/tournaments/select_tournament_dialog_controller.h"
#include "competition/tournaments/tournament_context.h"
#include "competition/tournaments/tournament_controller.h"
#include "competition/tournaments/tournament_templates.h"
#include "config/configurations.h"
#include "config/configurations_extensions_schedule.h"
#include "core/date_time.h"
#include "profile/game_date_time.h"
#include "profile/user_profile_extensions_progress.h"
#include "ui/dialog_name_constants.h"

namespace testing_support {

class TournamentTest : public ChainDialogsTest {
protected:
    TournamentTest() {
        TournamentTemplates::Register();
        SetNow(*DateTime::FromParts(2026, 1, 9, 12, 0, 0, DateTimeKind::Utc));
        auto& table = Tables().Tournament;
        const TournamentConfig builtIn = table.front();
        table.clear();
        for (int day = 1; day <= 3; ++day) {
            TournamentConfig row = builtIn;
            row.id = day;
            row.day = day;
            row.name = "t" + std::to_string(day);
            row.raceType = "race";
            row.carClass = row.carRarity = row.carModels = row.partRarity = row.partBrands = {};
            row.cogMin = row.cogMax = 0;
            row.userLevel = 0;
            row.looseMax = 3;
            row.prizeSilver = {100, 250, 500};
            row.prizeCardsAmount = {2, 5, 9};
            row.restartPrice = "gold:10";
            table.push_back(row);
        }
    }
    ~TournamentTest() override { GameDateTime::Reset(); }

    static void SetNow(DateTime utc) {
        GameDateTime::Reset();
        GameDateTime::Initialize(utc);
    }
    /// The loaded configuration, which the tests change in place (it was made mutable).
    static Configurations& Tables() { return const_cast<Configurations&>(*GlobalData::Configurations); }
    static TournamentConfig& Row(int id) {
        for (auto& row : Tables().Tournament)
            if (row.id == id) return row;
        return Tables().Tournament.front();
    }
    /// The id of the tournament of the day `delta` days from today.
    static int DayId(int delta) { return ConfigurationsExtensions::GetTournamentsAtDeltaDay(delta).front()->id; }
    DataModel::ProfileData& Profile() { return *user->UserProfileData; }
    DataModel::TournamentData& Record(int id) {
        return *UserProfileExtensions::GetCurrentTournamentData(Profile(), std::to_string(id), 0);
    }
    /// The tournament dialog of `id` as the list would open it for a button of that day.
    TournamentController* OpenTournament(int id, int delta = 0) {
        Profile().CurrentTournamentID = std::to_string(id);
        auto button = std::make_shared<SeriesTournamentButtonItemContext>(RaceOrigin::Tournament, Row(id), delta);
        auto* dialog = Open<TournamentController>(DialogNameConstants::TOURNAMENT_INFO);
        if (dialog) dialog->Initialize(nullptr, button);
        return dialog;
    }
    SelectTournamentDialogController* OpenList() {
        auto* list = Open<SelectTournamentDialogController>(DialogNameConstants::SELECT_TOURNAMENT);
        if (list) list->Initialize();
        return list;
    }
};

}  // namespace testing_support
