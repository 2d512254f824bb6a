/** @file day_markers.cpp The day change of the challenges and tournaments, and their open counts. */
#include "career/day_markers.h"

#include <algorithm>
#include <string>

#include "competition/tournaments/tournament_utils.h"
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

// Keeps the daily challenge and tournament state current and counts what is open to the player.
// The two count functions are not plain reads: each brings its data up to date first, the
// challenge one through TodaysChallenges, and then goes through the entries against the player's
// level and the profile's records. The challenge path also stamps the profile and asks for a save
// each time. Without a level the player counts as level 0.
int PlayerLevel() {
    const auto& user = GlobalData::UserProfile;
    const PlayerLevelConfig* level = user ? ConfigurationsExtensions::GetLevelCurrent(*user) : nullptr;
    return level ? level->index : 0;
}

template <typename List>
bool Holds(const List& list, const typename List::value_type& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool IsChallengeDayChanged() {
    const auto* p = GlobalData::Profile();
    return p && p->LastChallengeUpdate < GameDateTime::GetLastDayResetTime();
}

// The day check has to come before the new stamp, since it compares the old one with the last
// reset. Only the list of completed challenges is cleared here; ChallengesProgress carries over
// from day to day.
void UpdateChallengesData() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    if (IsChallengeDayChanged()) p->ChallengesComplete.clear();
    p->LastChallengeUpdate = GameDateTime::UtcNow();
    EventManager::DispatchEvent("SAVE_GAME");
}

// Without configurations it returns before the update, so the stamp and the completed list stay as
// they were.
std::vector<const ChallengeConfig*> TodaysChallenges() {
    if (!GlobalData::Configurations) return {};
    auto today = ConfigurationsExtensions::GetChallengesAtDeltaDay(0);
    UpdateChallengesData();
    return today;
}

// Never returns less than 1, which the crate panel relies on: a target of 0 would be met without a
// win. A missing or empty constant gives 10 silently, "0" gives 10 with a warning, and "5" gives
// 5.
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
    // Fetched before the loop because this call may clear ChallengesComplete, which the loop then
    // searches.
    const auto today = TodaysChallenges();
    const int level = PlayerLevel();
    int count = 0;
    for (const ChallengeConfig* challenge : today)
        if (challenge && ConfigurationsExtensions::GetChallengeUnlockLevel(*challenge) <= level &&
            !Holds(p->ChallengesComplete, challenge->id))
            ++count;
    // A full set of wins adds one for the crate waiting to be claimed: two open challenges and 10
    // wins of 10 give 3.
    if (p->ChallengesProgress >= ChallengeWinsForPrize()) ++count;
    return count;
}

void UpdateTournamentsData() {
    if (!GlobalData::Configurations) return;
    TournamentUtils::UpdateTournamentsData(ConfigurationsExtensions::GetTournamentsAtDeltaDay(0));
}

int GetCountTournamentMarker() {
    // Runs before the records are read, so the loop sees them as the update leaves them.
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
        // Row ids are numbers and record ids are text, so they are compared as text. A record
        // without an id becomes "", which no number prints as, and so ends in the warning below.
        for (const auto& row : config->Tournament)
            if (std::to_string(row.id) == record.TournamentID.value_or("")) tournament = &row;
        if (!tournament) {
            // A played record outlives its row: it counts nothing.
            Console::Warning("[DayMarkers] tournament record " + record.TournamentID.value_or("") +
                             " has no row in the table: not counted");
            continue;
        }
        // Checked ahead of IsStarted, so even a started tournament counts nothing while the player
        // is below its level.
        if (level < tournament->userLevel) continue;
        if (record.IsStarted) {
            ++count;
            continue;
        }
        // A record that is not running counts again only when its last start lies before the
        // latest day reset.
        if (!(GameDateTime::UtcToTimeZone(record.DateLastStarted) < reset)) continue;
        if (std::any_of(user->Cars.begin(), user->Cars.end(),
                        [tournament](const auto& car) { return car && TournamentUtils::Admits(*tournament, *car); }))
            ++count;
    }
    return count;
}

}  // namespace DayMarkers
