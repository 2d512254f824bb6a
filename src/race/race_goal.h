/** @file race_goal.h The goal of a race: its kind and numbered parameters. */
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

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

/// One goal parameter keeps the kind it was stored as: the goal parser stores integers and
/// texts, the time trial and the time prize store floats.
struct RaceGoalParameter {
    std::variant<int, float, std::string> value;

    RaceGoalParameter() = default;
    RaceGoalParameter(int v) : value(v) {}
    RaceGoalParameter(float v) : value(v) {}
    RaceGoalParameter(std::string v) : value(std::move(v)) {}
    RaceGoalParameter(const char* v) : value(std::string(v)) {}

    bool IsInt() const { return std::holds_alternative<int>(value); }
    bool IsFloat() const { return std::holds_alternative<float>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }

    friend bool operator==(const RaceGoalParameter&, const RaceGoalParameter&) = default;
};

struct RaceGoal {
    RaceGoalType Type = RaceGoalType::FinishFirst;
    std::map<int, RaceGoalParameter> Parameters;

    /// Adds under an index not yet used; a used index keeps its value.
    void AddParameter(int index, RaceGoalParameter value);
    /// Adds or replaces.
    void SetParameter(int index, RaceGoalParameter value);
    /// The stored value; a missing one is logged and answers the integer -1.
    RaceGoalParameter GetParameter(int index) const;
    /// Integers, floats and numeric texts as a float; -1 after the same error when missing.
    float GetParameterAsFloat(int index) const;
    /// Only integers are read; -1 after the same error when missing or of another kind.
    int GetParameterAsInt(int index) const;

    friend bool operator==(const RaceGoal&, const RaceGoal&) = default;
};
