/** @file mono_series_ladder.cpp The mono series stages that can be raced. */
#include "config/mono_series_ladder.h"

#include <string>

#include "core/console.h"

namespace MonoSeriesLadder {

// Filters the series table down to the stages that can be raced, then finds the next one after a
// given id in that list.
std::vector<MonoSeriesConfig> Stages(const std::vector<MonoSeriesConfig>& table) {
    std::vector<MonoSeriesConfig> stages;
    for (const MonoSeriesConfig& row : table) {
        // Guarantees that `cog` has at least two entries in every stage returned.
        if (row.cog.size() < 2) {
            Console::Warning("[MonoSeriesRules] stage " + std::to_string(row.id) +
                             " is left out of the ladder: its cog needs an entry cog and a rival's upper cog");
            continue;
        }
        stages.push_back(row);
    }
    return stages;
}

const MonoSeriesConfig* NextStage(const std::vector<MonoSeriesConfig>& stages, int finishedId) {
    // Takes the first match in list order, not the lowest id: with ids 1, 2, 4 and 2 finished it
    // gives 4. The pointer refers into `stages`, so that list must outlive it.
    for (const MonoSeriesConfig& stage : stages)
        if (stage.id > finishedId) return &stage;
    return nullptr;
}

}  // namespace MonoSeriesLadder
