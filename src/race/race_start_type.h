/** @file race_start_type.h How the start cutscene begins a race. */
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class RaceStartType { Standing = 0, Moving = 1, CameraOnTail = 2 };

inline constexpr std::array<std::pair<RaceStartType, std::string_view>, 3> kRaceStartTypeNames{{
    {RaceStartType::Standing, "Standing"}, {RaceStartType::Moving, "Moving"}, {RaceStartType::CameraOnTail, "CameraOnTail"}}};
