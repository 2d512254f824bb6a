/** @file day_markers.cpp The day change of the challenges and tournaments, and their open counts. */
#include "career/day_markers.h"

#include <algorithm>
#include <string>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_extensions_queries.h"
#include "config/configurations_extensions_schedule.h"
#include "config/constant_config_type.h"
#include "config/event_records.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "profile/car_data_extensions_params.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace DayMarkers {

namespace {

int PlayerLevel() {
    const auto& user = GlobalData::UserProfile;
    const PlayerLevelConfig* level = user ? ConfigurationsExtensions::GetLevelCurrent(*user) : nullptr;
    return level ? level->index : 0;
}

template <typename List>
bool Holds(const List& list, const typename List::value_type& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool Qualifies(const TournamentConfig& tournament, const DataModel::CarData& car) {
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    if (!stock) return false;
    if (!tournament.carModels.empty() && !Holds(tournament.carModels, car.Model.value_or(""))) return false;
    if (!tournament.carClass.empty() && !Holds(tournament.carClass, stock->carClass)) return false;
    const auto& config = GlobalData::Configurations;
    const ResourceConfig* blueprint = nullptr;
    if (config)
        for (const auto& row : config->Resources)
            if (row.id == stock->blueprintId) blueprint = &row;
    if (blueprint && !tournament.carRarity.empty() && !Holds(tournament.carRarity, blueprint->rarity)) return false;
    return tournament.cogMax < 1 || CarDataExtensions::CalculateCogPlayer(*stock, car.Stars, {}) <= tournament.cogMax;
}

}  // namespace

bool IsChallengeDayChanged() {
    const auto* p = GlobalData::Profile();
    return p && p->LastChallengeUpdate < GameDateTime::GetLastDayResetTime();
}

void UpdateChallengesData() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    if (IsChallengeDayChanged()) p->ChallengesComplete.clear();
    p->LastChallengeUpdate = GameDateTime::UtcNow();
    EventManager::DispatchEvent("SAVE_GAME");
}

std::vector<const ChallengeConfig*> TodaysChallenges() {
    if (!GlobalData::Configurations) return {};
    auto today = ConfigurationsExtensions::GetChallengesAtDeltaDay(0);
    UpdateChallengesData();
    return today;
}

int ChallengeWinsForPrize() {
    using ConstantConfigType = DataModel::Constants::ConstantConfigType;
    const auto text = ConfigurationsExtensions::HasConstant(ConstantConfigType::challenge_wins_for_prize)
                          ? ConfigurationsExtensions::GetConstantConfiguration(ConstantConfigType::challenge_wins_for_prize)
                          : std::nullopt;
    if (!text || text->empty()) return 10;
    const auto wins = ConfigText::ParseInt(*text);
    if (!wins || *wins < 1) {
        Console::Warning("[DayMarkers] challenge_wins_for_prize '" + *text + "' is no number of 1 or more: 10 wins");
        return 10;
    }
    return *wins;
}

int GetCountChallengeMarker() {
    const auto* p = GlobalData::Profile();
    if (!p) return 0;
    const auto today = TodaysChallenges();
    const int level = PlayerLevel();
    int count = 0;
    for (const ChallengeConfig* challenge : today)
        if (challenge && ConfigurationsExtensions::GetChallengeUnlockLevel(*challenge) <= level &&
            !Holds(p->ChallengesComplete, challenge->id))
            ++count;
    if (p->ChallengesProgress >= ChallengeWinsForPrize()) ++count;
    return count;
}

void UpdateTournamentsData() {
    auto* p = GlobalData::Profile();
    if (!p || !GlobalData::Configurations) return;
    const auto today = ConfigurationsExtensions::GetTournamentsAtDeltaDay(0);
    p->LastTournamentUpdate = GameDateTime::UtcNow();
    auto offered = [&today](const std::optional<std::string>& id) {
        return std::any_of(today.begin(), today.end(),
                           [&id](const TournamentConfig* t) { return t && std::to_string(t->id) == id.value_or(""); });
    };
    auto& records = p->SeriesTournaments;
    for (std::size_t i = records.size(); i-- > 0;)
        if (records[i].Progress < 1 && !offered(records[i].TournamentID)) records.erase(records.begin() + static_cast<long>(i));
    for (const TournamentConfig* t : today) {
        if (!t) continue;
        const std::string id = std::to_string(t->id);
        if (std::none_of(records.begin(), records.end(), [&id](const auto& r) { return r.TournamentID == id; })) {
            DataModel::TournamentData record;
            record.TournamentID = id;
            records.push_back(record);
        }
    }
    EventManager::DispatchEvent("SAVE_GAME");
}

int GetCountTournamentMarker() {
    UpdateTournamentsData();
    const auto* p = GlobalData::Profile();
    const auto& user = GlobalData::UserProfile;
    const auto& config = GlobalData::Configurations;
    if (!p || !config) return 0;
    const int level = PlayerLevel();
    const DateTime reset = GameDateTime::GetLastDayResetTime();
    int count = 0;
    for (const auto& record : p->SeriesTournaments) {
        const TournamentConfig* tournament = nullptr;
        for (const auto& row : config->Tournament)
            if (std::to_string(row.id) == record.TournamentID.value_or("")) tournament = &row;
        if (!tournament) {
            // A played record outlives its row: it counts nothing.
            Console::Warning("[DayMarkers] tournament record " + record.TournamentID.value_or("") +
                             " has no row in the table: not counted");
            continue;
        }
        if (level < tournament->userLevel) continue;
        if (record.IsStarted) {
            ++count;
            continue;
        }
        if (!(GameDateTime::UtcToTimeZone(record.DateLastStarted) < reset)) continue;
        if (std::any_of(user->Cars.begin(), user->Cars.end(),
                        [tournament](const auto& car) { return car && Qualifies(*tournament, *car); }))
            ++count;
    }
    return count;
}

}  // namespace DayMarkers
