/** @file path_to_glory_rules.h The prize tracks' steps: targets, fills, missing amounts and waiting prizes, for the league and the player-level track. */
#pragma once

#include <vector>

#include "config/league_records.h"
#include "config/level_records.h"
#include "profile/race_progress_data.h"

namespace PathToGloryRules {

/// (v − a) / (b − a) within 0 and 1; 0 when a equals b.
float InverseLerp(float a, float b, float v);
bool Claimed(const std::vector<int>& claimed, int key);

// --- the league track: one step per row, keyed by its position ---------------------------------

/// The first step whose points exceed `points`, else the last; −1 without steps.
int TargetIndex(const std::vector<PathToGloryConfig>& steps, int points);
/// The points of the step before; 0 for the first step.
int LowerBound(const std::vector<PathToGloryConfig>& steps, int index);
float Fill(const std::vector<PathToGloryConfig>& steps, int index, int points);
/// What the target step still needs; 0 without steps or above every threshold.
int Missing(const std::vector<PathToGloryConfig>& steps, int points);

// --- the level track: one step per level but the last, keyed by the level's index --------------

/// The row of the level after `current` (by index), or `current` itself at the top.
const PlayerLevelConfig& NextLevel(const std::vector<PlayerLevelConfig>& levels, const PlayerLevelConfig& current);
/// The step the cursor stands on: the last row reached, at most the last step; −1 with fewer
/// than two rows.
int LevelCursorIndex(const std::vector<PlayerLevelConfig>& levels, int experience);
/// What the next level still needs; 0 at the top or without rows.
int LevelMissing(const std::vector<PlayerLevelConfig>& levels, int experience);
/// The prizes of the levels below `currentLevel` that are not yet claimed, both kinds.
int WaitingPrizes(const std::vector<PlayerLevelConfig>& levels, int currentLevel, const DataModel::PathToGloryData& progress);

}  // namespace PathToGloryRules
