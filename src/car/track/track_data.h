/** @file track_data.h The track of a race: scene, road, traffic and obstacle sets, jammer, time of day. */
#pragma once

#include <array>
#include <map>
#include <string>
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
    std::string Id;
    /// The first two parts of every track data path "Trajectories/{scene}/{road}/{file}".
    std::string Scene;
    std::string Road;
    std::string TrafficSet;  ///< empty: no traffic
    /// Traffic density by lane id ("lane_1" ...).
    std::map<std::string, float> TrafficLanesData;
    std::string ObstaclesSet;  ///< empty: no obstacles
    float ObstaclesDensity = 1;
    std::string CheckpointSet;
    bool Jammer = false;
    float JammerChargeSpeed = 0;
    bool BotParametersTrigger = false;
    TimesOfDayTypes TimesOfDay = TimesOfDayTypes::Day;

    friend bool operator==(const TrackData&, const TrackData&) = default;
};
