/** @file race_goal.cpp Reading a goal's parameters. */
#include "race/race_goal.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/console.h"
#include "race/convert_utils_race.h"

namespace {

// Stores goal parameters by index and reads them back as stored, as a float or as an int. A
// missing index doesn't throw: the readers log it and answer -1, so callers can't tell it from a
// stored -1. The float reader converts between kinds, while the int reader accepts only a stored
// int.
void ReportMissing(int index, RaceGoalType type) {
    Console::Error("RaceGoal.GetParameter with index [" + std::to_string(index) + "] is not present. Type " +
                       ConvertUtils::ConvertToString(type),
                   ConsoleChannelType::Default);
}

/// A numeric text as a float; -1 for a text that is not wholly a finite number.
float ParseNumber(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing that stops before the end counts as failure, so "12.5" gives 12.5 while "12s", ""
    // and "inf" give -1.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return -1;
    return value;
}

}  // namespace

void RaceGoal::AddParameter(int index, RaceGoalParameter value) { Parameters.emplace(index, std::move(value)); }

void RaceGoal::SetParameter(int index, RaceGoalParameter value) { Parameters.insert_or_assign(index, std::move(value)); }

RaceGoalParameter RaceGoal::GetParameter(int index) const {
    if (auto it = Parameters.find(index); it != Parameters.end()) return it->second;
    ReportMissing(index, Type);
    return RaceGoalParameter(-1);
}

float RaceGoal::GetParameterAsFloat(int index) const {
    auto it = Parameters.find(index);
    if (it == Parameters.end()) {
        ReportMissing(index, Type);
        return -1;
    }
    const auto& v = it->second.value;
    if (const int* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    if (const float* f = std::get_if<float>(&v)) return *f;
    // Unreadable text gives -1 without a log entry.
    return ParseNumber(std::get<std::string>(v));
}

int RaceGoal::GetParameterAsInt(int index) const {
    auto it = Parameters.find(index);
    // A float 3 or the text "3" is refused here, though GetParameterAsFloat reads both as 3.
    if (it == Parameters.end() || !it->second.IsInt()) {
        ReportMissing(index, Type);
        return -1;
    }
    return std::get<int>(it->second.value);
}
