/** @file race_goal.h The goal of a race: its kind and numbered parameters. */
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <utility>

#include "core/convert_utils.h"

enum class RaceGoalType {
    FinishFirst = 0,
    TimeLimit = 1,
    SlalomScore = 2,
    CheckpointsDynamic = 3,
    CheckpointsStatic = 4,
    LimitDamage = 5,
    DestroyRivals = 6,
    Parrot = 7,
    DriftPoints = 8,
    DriftMetersContinuous = 9,
    DriftZigZag = 10,
    DriftMetersTotal = 11,
    Autorace = 100,
};

inline constexpr std::array<std::pair<RaceGoalType, std::string_view>, 13> kRaceGoalTypeNames{{
    {RaceGoalType::FinishFirst, "FinishFirst"},
    {RaceGoalType::TimeLimit, "TimeLimit"},
    {RaceGoalType::SlalomScore, "SlalomScore"},
    {RaceGoalType::CheckpointsDynamic, "CheckpointsDynamic"},
    {RaceGoalType::CheckpointsStatic, "CheckpointsStatic"},
    {RaceGoalType::LimitDamage, "LimitDamage"},
    {RaceGoalType::DestroyRivals, "DestroyRivals"},
    {RaceGoalType::Parrot, "Parrot"},
    {RaceGoalType::DriftPoints, "DriftPoints"},
    {RaceGoalType::DriftMetersContinuous, "DriftMetersContinuous"},
    {RaceGoalType::DriftZigZag, "DriftZigZag"},
    {RaceGoalType::DriftMetersTotal, "DriftMetersTotal"},
    {RaceGoalType::Autorace, "Autorace"},
}};

template <>
struct EnumNames<RaceGoalType> {
    static constexpr const auto& names = kRaceGoalTypeNames;
};

struct RaceGoal {
    RaceGoalType Type = RaceGoalType::FinishFirst;
    std::map<int, float> Parameters;

    /// The parameter under the index; a missing one is logged and gives -1.
    float GetParameter(int index) const;
};
