/** @file track_data.h What the game needs to know of a track outside a race. */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "config/career_records.h"
#include "core/convert_utils.h"


inline constexpr std::array<std::pair<TimesOfDayTypes, std::string_view>, 3> kTimesOfDayTypesNames{{
    {TimesOfDayTypes::Day, "Day"}, {TimesOfDayTypes::Evening, "Evening"}, {TimesOfDayTypes::Night, "Night"}}};

template <>
struct EnumNames<TimesOfDayTypes> {
    static constexpr const auto& names = kTimesOfDayTypesNames;
};

struct TrackData {
    TimesOfDayTypes TimesOfDay = TimesOfDayTypes::Day;
};
