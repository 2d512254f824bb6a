/** @file time_tasks_rules.h Elapsed time, busy cars and the prize text of the car dispatch tasks. */
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "profile/resource_item.h"

namespace TimeTasksRules {

/// Seconds from `from` to `now`; a start in the future counts as just started.
double ElapsedSeconds(DateTime from, DateTime now);
/// The ids of the cars held by the time tasks other than `resourceId`.
std::set<std::string> BusyTimeTaskCars(const std::string& resourceId);
/// The ids of the cars held by the time-slot tasks other than `id`.
std::set<std::string> BusySlotTaskCars(const std::string& id);
/// "id:amount" with a whole amount, else none.
std::optional<DataModel::Constants::ResourceItem> ParsePrize(const std::string& text);
/// A running task's timer: the time left as "HH:MM:SS" and the share done.
struct RunningTimer {
    std::string text;
    float progress = 0.0f;
};
/// The timer of a task started at `started` that takes `totalSeconds`; none once the time is up.
std::optional<RunningTimer> Running(DateTime started, DateTime now, double totalSeconds);
/// The localised duration text of a span.
std::string LowString(TimeSpan span);

}  // namespace TimeTasksRules
