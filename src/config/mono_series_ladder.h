/** @file mono_series_ladder.h The mono series stages that can be raced, read alike by the dialogs and the post-race step. */
#pragma once

#include <vector>

#include "config/career_records.h"

namespace MonoSeriesLadder {

/// The table's stages that can be raced, in table order: a stage without an entry cog and a
/// rival's upper cog is left out (logged once per call).
std::vector<MonoSeriesConfig> Stages(const std::vector<MonoSeriesConfig>& table);
/// The first stage whose id is above the won count; null after the last.
const MonoSeriesConfig* NextStage(const std::vector<MonoSeriesConfig>& stages, int finishedId);

}  // namespace MonoSeriesLadder
