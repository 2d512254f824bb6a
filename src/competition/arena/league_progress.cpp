/** @file league_progress.cpp The league bar: an inverse interpolation between this league's and the next one's minimum. */
#include "competition/arena/league_progress.h"

#include <algorithm>

#include "config/configurations.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Turns a points total into a localised league title and a bar fill. The configuration is checked
// first, because a player below the lowest league is shown the first configured one; then two
// lookups give the bounds the fill is measured between. The player's variant takes the points from
// the profile and runs the same computation, with 0 points when no profile is loaded.
LeagueProgress LeagueProgress::Of(int points) {
    const auto& config = GlobalData::Configurations;
    if (!config || config->League.empty()) {
        Console::Warning("[LeagueProgress] no leagues in the configuration: nothing to show");
        return {};
    }
    const LeagueConfig* current = LeagueUtils::GetLeague(points);
    const LeagueConfig* next = LeagueUtils::GetNextLeague(points);
    LeagueProgress shown;
    if (!current) {
        // Below every league: the first one, not yet begun.
        shown.title = LocalizationManager::Get(config->League.front().name);
        return shown;
    }
    shown.title = LocalizationManager::Get(current->name);
    if (next && points < next->ratingMin) {
        const float span = static_cast<float>(next->ratingMin - current->ratingMin);
        // Minimums of 100 and 300 make a span of 200, so 150 points fill 50 / 200 = 0.25.
        shown.fill = std::clamp(static_cast<float>(points - current->ratingMin) / span, 0.0f, 1.0f);
    } else {
        shown.fill = 1;
    }
    return shown;
}

LeagueProgress LeagueProgress::OfPlayer() {
    const auto& user = GlobalData::UserProfile;
    return Of(user ? UserProfileExtensions::GetResource(*user, DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS)
                   : 0);
}
