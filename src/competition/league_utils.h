/** @file league_utils.h The player's league by league points. */
#pragma once

#include <array>

struct LeagueConfig;

namespace LeagueUtils {

/// The last league whose `ratingMin` the player's "league_rating_points" reach (the first league
/// when none does); null without a profile or leagues.
const LeagueConfig* GetCurrentLeague();
/// The last league whose `ratingMin` the points reach (the lowest league when none does); null
/// without leagues.
const LeagueConfig* GetLeague(int points);
/// The lowest league whose `ratingMin` is above the points; the top league once it is reached;
/// null without leagues.
const LeagueConfig* GetNextLeague(int points);

/// The last league whose `ratingMin` the points reach; null when every league needs more.
const LeagueConfig* GetLeague(int points);
/// The league after `GetLeague` of the points (by index); the top league itself at the top.
const LeagueConfig* GetNextLeague(int points);

/// The crown crate's progress: {crate missions at their target, the main crate's progress, its
/// target}. A mission with no row in the configuration's `Quests` counts as not done.
std::array<int, 3> GetCrownCrateProgress();

}  // namespace LeagueUtils
