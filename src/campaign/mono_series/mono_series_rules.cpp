/** @file mono_series_rules.cpp The stage statuses and the counts of a car's ladder. */
#include "campaign/mono_series/mono_series_rules.h"

#include <algorithm>
#include <cstdio>

#include "config/configurations.h"
#include "config/mono_series_ladder.h"
#include "profile/profile_data.h"
#include "state/global_data.h"

namespace MonoSeriesRules {

// Derives a car's standing on the ladder from three inputs: the stage table, the car's cog and its
// finishedId. finishedId is compared with stage ids in Status and divided by the stage count in
// Progress, so the results agree while ids run 1, 2, 3 without gaps. Reachable is the base of both
// OpenStages and IsNew. The functions keep no state; FindOrCreate alone changes data, by adding a
// record to the profile.
std::vector<MonoSeriesConfig> Stages(const std::vector<MonoSeriesConfig>& table) { return MonoSeriesLadder::Stages(table); }

std::vector<MonoSeriesConfig> Stages() {
    const auto& config = GlobalData::Configurations;
    return config ? Stages(config->MonoSeries) : std::vector<MonoSeriesConfig>{};
}

MonoSeriesStageStatus Status(const MonoSeriesConfig& stage, int finishedId, int cog) {
    if (stage.id <= finishedId) return MonoSeriesStageStatus::Complete;
    // With finishedId 3, stages 1 to 3 are Complete, 5 and above are Next, and the cog decides
    // only for stage 4.
    if (stage.id > finishedId + 1) return MonoSeriesStageStatus::Next;
    const int entry = stage.cog.empty() ? 0 : stage.cog[0];
    return cog >= entry ? MonoSeriesStageStatus::Current : MonoSeriesStageStatus::CurrentLocked;
}

int Reachable(const std::vector<MonoSeriesConfig>& stages, int cog) {
    int reach = 0;
    // The loop runs to the end, so the last match in table order wins: entry cogs 100, 200, 300
    // and cog 250 give stage 2.
    for (const MonoSeriesConfig& stage : stages)
        if (!stage.cog.empty() && stage.cog[0] <= cog) reach = stage.id;
    return reach;
}

int OpenStages(const std::vector<MonoSeriesConfig>& stages, int finishedId, int cog) {
    // A cog can reach less than was already won: reach 2 with finishedId 5 gives 0, not -3.
    return std::max(0, Reachable(stages, cog) - finishedId);
}

bool IsNew(const std::vector<MonoSeriesConfig>& stages, const DataModel::MonoSeriesProgressData& progress, int cog) {
    // With finishedId 2 and reach 4, lastId 2 is new; lastId 3 is not, as stage 3 was already
    // started.
    return progress.lastId == progress.finishedId && progress.lastId < Reachable(stages, cog);
}

const MonoSeriesConfig* NextStage(const std::vector<MonoSeriesConfig>& stages, int finishedId) {
    return MonoSeriesLadder::NextStage(stages, finishedId);
}

float Progress(int finishedId, int stageCount) {
    if (stageCount <= 0) return 0;
    // Clamped here but not in Percents: 12 of 10 gives 1.0 here and 120 there.
    return std::clamp(static_cast<float>(finishedId) / static_cast<float>(stageCount), 0.0f, 1.0f);
}

float Percents(int finishedId, int stageCount) {
    if (stageCount <= 0) return 0;
    return static_cast<float>(finishedId) / static_cast<float>(stageCount) * 100.0f;
}

std::string PercentText(int finishedId, int stageCount) {
    const double percent = stageCount > 0 ? static_cast<double>(finishedId) / stageCount * 100.0 : 0.0;
    char text[32];
    // %.7g drops trailing zeros, so 5 of 10 reads "50%".
    std::snprintf(text, sizeof text, "%.7g%%", percent);
    return text;
}

DataModel::MonoSeriesProgressData& FindOrCreate(DataModel::ProfileData& profile, const std::string& model) {
    auto& records = profile.MonoSeriesData;
    auto found = std::find_if(records.begin(), records.end(),
                              [&model](const auto& record) { return record.carModel.value_or("") == model; });
    if (found != records.end()) return *found;
    DataModel::MonoSeriesProgressData record;
    record.carModel = model;
    records.push_back(record);
    // The reference leads into the profile's own list, so writes through it change the profile.
    // Use it at once: a later append may move the records.
    return records.back();
}

std::string PrizeAmountText(const std::string& prize) {
    const auto colon = prize.find(':');
    return colon == std::string::npos ? "1" : prize.substr(colon + 1);
}

std::string PrizeResourceId(const std::string& prize) { return prize.substr(0, prize.find(':')); }

}  // namespace MonoSeriesRules
