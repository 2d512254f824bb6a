/** @file league_utils.cpp League lookup. */
#include "profile/league_utils.h"

#include "config/configurations.h"
#include "config/resource_constants.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace LeagueUtils {

// Finds the player's place in the configured league list and the league after it, and counts crown
// crate progress. Each call looks everything up afresh in the global configuration and profile.
// The league results point into the configuration's own list, so they hold only while that list
// stays in place. Both GetNextLeague forms find a league first and leave the step onward to After.
const LeagueConfig* GetCurrentLeague() {
    const auto& config = GlobalData::Configurations;
    const auto& user = GlobalData::UserProfile;
    if (!config || config->League.empty() || !user || !user->UserProfileData) return nullptr;
    const int points =
        user->UserProfileData->GetResource(DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS);
    const LeagueConfig* current = &config->League.front();
    for (const auto& league : config->League)
        if (league.ratingMin <= points && league.ratingMin >= current->ratingMin) current = &league;
    return current;
}

// Takes the last match in list order without comparing minimums, so the rows must stand in rising
// order: with minimums 0, 100 and 300, 150 points give the second row.
const LeagueConfig* GetLeague(int points) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    const LeagueConfig* found = nullptr;
    for (const auto& league : config->League)
        if (league.ratingMin <= points) found = &league;
    return found;
}

namespace {

// The last row whose index is at most one past the league's; below every league, the first.
const LeagueConfig* After(const LeagueConfig* league) {
    const auto& config = GlobalData::Configurations;
    if (!config || config->League.empty()) return nullptr;
    // Null stands just before the first row, so the first row's own index is wanted. With indexes
    // 0, 1, 2, league 1 wants 2 and gets it; league 2 wants 3 and gets itself again.
    const int wanted = (league ? league->index : config->League.front().index - 1) + 1;
    const LeagueConfig* next = nullptr;
    for (const auto& row : config->League)
        if (row.index <= wanted) next = &row;
    return next ? next : &config->League.front();
}

}  // namespace

const LeagueConfig* GetNextLeague(int points) { return After(GetLeague(points)); }

const LeagueConfig* GetNextLeague() { return After(GetCurrentLeague()); }

std::array<int, 3> GetCrownCrateProgress() {
    const auto& user = GlobalData::UserProfile;
    const auto& config = GlobalData::Configurations;
    constexpr int target = DataModel::CrateQuestStateData::MAIN_CRATE_PROGRESS;
    if (!user || !user->UserProfileData) return {0, 0, target};
    const auto& missions = user->UserProfileData->CrateQuest;
    int done = 0;
    for (const auto& quest : missions.Quests) {
        if (!config) break;
        for (const auto& row : config->Quests)
            if (row.id == quest.Id) {
                // Adds 1 or 0: with a counterMax of 5, a Progress of 5 counts and 4.5 does not.
                // The break then keeps a repeated row id from counting the mission twice.
                done += quest.Progress >= static_cast<float>(row.counterMax);
                break;
            }
    }
    return {done, missions.Progress, target};
}

}  // namespace LeagueUtils
