/** @file tasks_templates.h The trees of the car dispatch dialogs, their items and the sponsor dialog. */
#pragma once

namespace TasksTemplates {

inline constexpr const char* kTimeTaskItem = "Ui/Items/TimeTask";
inline constexpr const char* kTimeSlotsTaskItem = "Ui/Items/TimeSlotsTask";

void Register();

}  // namespace TasksTemplates
