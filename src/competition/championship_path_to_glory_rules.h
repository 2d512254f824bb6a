/** @file championship_path_to_glory_rules.h The championship points track's target step, bars and counts. */
#pragma once

#include <vector>

#include "config/league_records.h"
#include "profile/race_progress_data.h"

namespace ChampionshipPathToGloryRules {

/// The player's "tournament_points"; 0 without a profile.
int Points();
/// The first step whose points exceed `points`, else the last; −1 without steps.
int TargetIndex(const std::vector<PathToGloryConfig>& steps, int points);
/// The points of the step before, 0 for the first step (and for an index outside the table).
int LowerBound(const std::vector<PathToGloryConfig>& steps, int index);
/// Where `points` lie between the step's lower bound and its points, within 0 and 1.
float Fill(const std::vector<PathToGloryConfig>& steps, int index, int points);
/// The prizes before the target whose index is not in the claimed lists: a second prize counts
/// whether or not the step has one.
int UnclaimedBeforeTarget(const std::vector<PathToGloryConfig>& steps, int points, const DataModel::PathToGloryData& progress);
bool Claimed(const std::vector<int>& claimed, int index);
/// A step of the table that `points` reach and whose prize is not in `claimed`.
bool CanClaim(const std::vector<PathToGloryConfig>& steps, int index, int points, const std::vector<int>& claimed);

}  // namespace ChampionshipPathToGloryRules
