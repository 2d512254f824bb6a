/** @file race_origin.h The kinds of race by where they were started from. */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/convert_utils.h"

// Numbers the race origins from 0 to 20, pairs each with its text and hands that table to the
// `EnumNames` template. Enumeration and table have to change together: a new member needs its own
// number, a row and a larger array size. A row beyond the stated size does not compile, but a size
// raised without a row does, and leaves a pair of `auto_` and an empty name at the end.
enum class RaceOrigin {
    auto_ = 0,
    Random = 1,
    Career = 2,
    Tour = 3,
    Event = 4,
    Tournament = 5,
    Championship = 6,
    MonoSeries = 7,
    Duel = 8,
    Arena = 9,
    TestDrive = 10,
    PVP = 11,
    TimeTrials = 12,
    CrowdRaces = 13,
    GhostRaces = 14,
    DragRacers = 15,
    DriftTrains = 16,
    BrakeRaces = 17,
    Donuts = 18,
    Eight = 19,
    DragNRace = 20,
};

/// The enumeration's own names ("auto" is a keyword here, hence the member `auto_`).
inline constexpr std::array<std::pair<RaceOrigin, std::string_view>, 21> kRaceOriginNames{{
    {RaceOrigin::auto_, "auto"},           {RaceOrigin::Random, "Random"},
    {RaceOrigin::Career, "Career"},        {RaceOrigin::Tour, "Tour"},
    {RaceOrigin::Event, "Event"},          {RaceOrigin::Tournament, "Tournament"},
    {RaceOrigin::Championship, "Championship"}, {RaceOrigin::MonoSeries, "MonoSeries"},
    {RaceOrigin::Duel, "Duel"},            {RaceOrigin::Arena, "Arena"},
    {RaceOrigin::TestDrive, "TestDrive"},  {RaceOrigin::PVP, "PVP"},
    {RaceOrigin::TimeTrials, "TimeTrials"}, {RaceOrigin::CrowdRaces, "CrowdRaces"},
    {RaceOrigin::GhostRaces, "GhostRaces"}, {RaceOrigin::DragRacers, "DragRacers"},
    {RaceOrigin::DriftTrains, "DriftTrains"}, {RaceOrigin::BrakeRaces, "BrakeRaces"},
    {RaceOrigin::Donuts, "Donuts"},        {RaceOrigin::Eight, "Eight"},
    {RaceOrigin::DragNRace, "DragNRace"},
}};

// Specialized beside the enumeration, so code that can see `RaceOrigin` also sees its names.
template <>
struct EnumNames<RaceOrigin> {
    // A reference, so the table exists once and is not copied here.
    static constexpr const auto& names = kRaceOriginNames;
};
