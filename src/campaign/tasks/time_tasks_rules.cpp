/** @file time_tasks_rules.cpp Elapsed time, busy cars and the prize text of the car dispatch tasks. */
#include "campaign/tasks/time_tasks_rules.h"

#include <algorithm>
#include <charconv>

#include "core/utils/time_utils.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace TimeTasksRules {

// Works out timers, occupied cars and prize entries for the dispatch tasks in free functions that
// keep no state of their own. Running builds on ElapsedSeconds, whose result is never negative, so
// its remaining time cannot exceed the total. The two busy-car functions read the loaded profile
// on each call and give an empty set when there is none.
double ElapsedSeconds(DateTime from, DateTime now) {
    return std::max(0.0, static_cast<double>((now - from).Ticks) / TimeSpan::TicksPerSecond);
}

std::optional<RunningTimer> Running(DateTime started, DateTime now, double totalSeconds) {
    const double remaining = totalSeconds - ElapsedSeconds(started, now);
    // With 3600 seconds in total and 900 gone, 2700 remain, which gives "00:45:00" and a progress
    // of 0.25. Leaving at zero or below also ensures that `totalSeconds` is positive when it is
    // divided by further down.
    if (remaining <= 0) return std::nullopt;
    RunningTimer timer;
    timer.text = Utils::TimeUtils::ToTimerString(TimeSpan{static_cast<std::int64_t>(remaining * TimeSpan::TicksPerSecond)},
                                                 Utils::TimerFormat::HMS);
    timer.progress = std::clamp(static_cast<float>(1.0 - remaining / totalSeconds), 0.0f, 1.0f);
    return timer;
}

std::set<std::string> BusyTimeTaskCars(const std::string& resourceId) {
    std::set<std::string> busy;
    if (auto* p = GlobalData::Profile())
        for (const auto& task : p->TimeTasks)
            if (task.ResourceId.value_or("") != resourceId) busy.insert(task.Cars.begin(), task.Cars.end());
    // A blank id names no car, so it must not count as a held one.
    busy.erase("");
    return busy;
}

std::set<std::string> BusySlotTaskCars(const std::string& id) {
    std::set<std::string> busy;
    // A slot task's car list is optional, and a task without one holds no cars.
    if (auto* p = GlobalData::Profile())
        for (const auto& task : p->TimeSlotsTasks)
            if (task.Id.value_or("") != id && task.Cars) busy.insert(task.Cars->begin(), task.Cars->end());
    busy.erase("");
    return busy;
}

std::optional<DataModel::Constants::ResourceItem> ParsePrize(const std::string& text) {
    const auto colon = text.find(':');
    // A colon in first place would leave the id empty, so it is refused like a missing colon.
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    int amount = 0;
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, amount);
    // The whole rest of the text has to be the number: "gold:25" gives 25, while "gold:",
    // "gold:25x" and an amount too large for an int give none.
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return DataModel::Constants::ResourceItem{text.substr(0, colon), amount};
}

std::string LowString(TimeSpan span) {
    const Utils::TimeUtils::TimeUnitNames units{
        LocalizationManager::Get("time_unit_day"), LocalizationManager::Get("time_unit_hour"),
        LocalizationManager::Get("time_unit_minute"), LocalizationManager::Get("time_unit_second")};
    return Utils::TimeUtils::ToLowString(span, units);
}

}  // namespace TimeTasksRules
