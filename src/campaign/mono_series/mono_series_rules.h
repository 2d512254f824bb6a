/** @file mono_series_rules.h The ladder of stages every owned car climbs: statuses, reach, marks and progress records. */
#pragma once

#include <string>
#include <vector>

#include "config/career_records.h"
#include "profile/race_progress_data.h"

namespace DataModel {
struct ProfileData;
}

enum class MonoSeriesStageStatus { Complete, Current, CurrentLocked, Next };

namespace MonoSeriesRules {

/// The configuration's stages that can be raced, in table order: a stage without an entry cog and
/// a rival's upper cog is left out (logged once per call).
std::vector<MonoSeriesConfig> Stages(const std::vector<MonoSeriesConfig>& table);
/// The usable stages of the configuration in use; none without one.
std::vector<MonoSeriesConfig> Stages();

MonoSeriesStageStatus Status(const MonoSeriesConfig& stage, int finishedId, int cog);
/// The id of the last stage whose entry cog the cog reaches; 0 when none does.
int Reachable(const std::vector<MonoSeriesConfig>& stages, int cog);
int OpenStages(const std::vector<MonoSeriesConfig>& stages, int finishedId, int cog);
/// A car is new to its next stage while it has started nothing past its won stages.
bool IsNew(const std::vector<MonoSeriesConfig>& stages, const DataModel::MonoSeriesProgressData& progress, int cog);
/// The first stage whose id is above the won count; null after the last.
const MonoSeriesConfig* NextStage(const std::vector<MonoSeriesConfig>& stages, int finishedId);
/// The won share of the ladder, 0 to 1; 0 without stages.
float Progress(int finishedId, int stageCount);
/// The won share as a percent text in the general format ("33.33333%"); "0%" without stages.
std::string PercentText(int finishedId, int stageCount);
float Percents(int finishedId, int stageCount);
/// The car's record, appended with both counts at 0 when missing; the profile is not saved.
DataModel::MonoSeriesProgressData& FindOrCreate(DataModel::ProfileData& profile, const std::string& model);
/// The part of a prize text after its first colon; "1" when it has none.
std::string PrizeAmountText(const std::string& prize);
/// The part before the first colon (the whole text without one).
std::string PrizeResourceId(const std::string& prize);

}  // namespace MonoSeriesRules
