/** @file race_goal.cpp Reading a goal's parameters. */
#include "race/race_goal.h"

#include <string>

#include "core/console.h"
#include "race/convert_utils_race.h"

float RaceGoal::GetParameter(int index) const {
    if (auto it = Parameters.find(index); it != Parameters.end()) return it->second;
    Console::Error("RaceGoal.GetParameter with index [" + std::to_string(index) + "] is not present. Type " +
                       ConvertUtils::ConvertToString(Type),
                   ConsoleChannelType::Default);
    return -1;
}
