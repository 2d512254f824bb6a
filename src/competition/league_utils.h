/** @file league_utils.h The player's league by league points. */
#pragma once

struct LeagueConfig;

namespace LeagueUtils {

/// The last league whose `ratingMin` the player's "league_rating_points" reach (the first league
/// when none does); null without a profile or leagues.
const LeagueConfig* GetCurrentLeague();

/// The last league whose `ratingMin` the points reach; null when every league needs more.
const LeagueConfig* GetLeague(int points);
/// The league after `GetLeague` of the points (by index); the top league itself at the top.
const LeagueConfig* GetNextLeague(int points);

}  // namespace LeagueUtils
