/** @file league_utils.h The player's league by league points. */
#pragma once

struct LeagueConfig;

namespace LeagueUtils {

/// The last league whose `ratingMin` the player's "league_rating_points" reach (the first league
/// when none does); null without a profile or leagues.
const LeagueConfig* GetCurrentLeague();

}  // namespace LeagueUtils
