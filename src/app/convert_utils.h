/** @file convert_utils.h Enumeration names and values, race goal texts and the loading tips. */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "car/car_parameter_type.h"
#include "race/race_goal.h"
#include "race/race_origin.h"
#include "race/track_data.h"

/// The names of an enumeration, in declaration order; specialised for each one named by text.
template <typename T>
struct EnumNames;
template <>
struct EnumNames<RaceOrigin> {
    static constexpr const auto& names = kRaceOriginNames;
};
template <>
struct EnumNames<RaceGoalType> {
    static constexpr const auto& names = kRaceGoalTypeNames;
};
template <>
struct EnumNames<CarParameterType> {
    static constexpr const auto& names = kCarParameterTypeNames;
};
template <>
struct EnumNames<TimesOfDayTypes> {
    static constexpr const auto& names = kTimesOfDayTypesNames;
};

namespace ConvertUtils {

/// The value's name; a value without one gives its number.
template <typename T>
std::string ConvertToString(T value) {
    for (const auto& [v, name] : EnumNames<T>::names)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

void ReportUnknownName(std::string_view text);

/// The value of that exact (case-sensitive) name; none, with an error entry, for a name T lacks.
template <typename T>
std::optional<T> ConvertToEnum(std::string_view text) {
    for (const auto& [v, name] : EnumNames<T>::names)
        if (name == text) return v;
    ReportUnknownName(text);
    return std::nullopt;
}

template <typename T>
constexpr int GetCount() {
    return static_cast<int>(EnumNames<T>::names.size());
}

/// One of the five loading tips, "tip_1" to "tip_5", localised.
std::string GetRaceTip();

std::string ToLocalizationGoalType(const RaceGoal& goal);
std::string ToLocalizationDescription(RaceGoalType type);
/// The key, not its text.
std::string ToLocalizationProgressKey(RaceGoalType type);

}  // namespace ConvertUtils
