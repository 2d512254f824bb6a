/** @file league_utils.h The player's league by league points. */
#pragma once

#include <array>

struct LeagueConfig;

namespace LeagueUtils {

/// The last league whose `ratingMin` the player's "league_rating_points" reach (the first league
/// when none does); null without a profile or leagues.
const LeagueConfig* GetCurrentLeague();
/// The last league whose `ratingMin` the points reach; null when every league needs more, or
/// without leagues.
const LeagueConfig* GetLeague(int points);
/// The league after `GetLeague` of the points (by index): the first league when none is reached,
/// the top league itself at the top; null without leagues.
const LeagueConfig* GetNextLeague(int points);
/// The league after the current league, as `GetNextLeague` of points.
const LeagueConfig* GetNextLeague();

/// The crown crate's progress: {crate missions at their target, the main crate's progress, its
/// target}. A mission with no row in the configuration's `Quests` counts as not done.
std::array<int, 3> GetCrownCrateProgress();

}  // namespace LeagueUtils
