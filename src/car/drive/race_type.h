/** @file race_type.h The race kinds: which car control, camera and HUD a race uses. */
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class RaceType { Regular = 0, Drag = 1, Drift = 2, Brake = 3 };

inline constexpr std::array<std::pair<RaceType, std::string_view>, 4> kRaceTypeNames{{
    {RaceType::Regular, "Regular"}, {RaceType::Drag, "Drag"}, {RaceType::Drift, "Drift"}, {RaceType::Brake, "Brake"}}};
