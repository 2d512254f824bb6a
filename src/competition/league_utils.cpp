/** @file league_utils.cpp League lookup. */
#include "competition/league_utils.h"

#include "app/global_data.h"
#include "config/configurations.h"
#include "config/resource_constants.h"
#include "profile/user_data.h"

namespace LeagueUtils {

// Finds leagues by comparing points with each row's ratingMin. The results point into the loaded
// configuration, so they must not be kept after it is replaced.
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

const LeagueConfig* GetLeague(int points) {
    const auto& config = GlobalData::Configurations;
    if (!config || config->League.empty()) return nullptr;
    // The lowest league is found first, so points below every minimum still give a league and the
    // rows may come in any order. With minimums 0, 100 and 300, 150 points give the 100 league; of
    // equal minimums the later row wins.
    const LeagueConfig* lowest = &config->League.front();
    for (const auto& league : config->League)
        if (league.ratingMin < lowest->ratingMin) lowest = &league;
    const LeagueConfig* current = lowest;
    for (const auto& league : config->League)
        if (league.ratingMin <= points && league.ratingMin >= current->ratingMin) current = &league;
    return current;
}

const LeagueConfig* GetNextLeague(int points) {
    const auto& config = GlobalData::Configurations;
    if (!config || config->League.empty()) return nullptr;
    const LeagueConfig* next = nullptr;
    const LeagueConfig* top = &config->League.front();
    for (const auto& league : config->League) {
        if (league.ratingMin > top->ratingMin) top = &league;
        if (league.ratingMin > points && (!next || league.ratingMin < next->ratingMin)) next = &league;
    }
    // With the same minimums, 150 points give the 300 league, and 300 or more find nothing above
    // and fall back to that top league.
    return next ? next : top;
}

}  // namespace LeagueUtils
