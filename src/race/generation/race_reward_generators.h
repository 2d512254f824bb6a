/** @file race_reward_generators.h The prizes a finished race pays, by its origin. */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "config/career_records.h"
#include "profile/resource_item.h"
#include "race/complexity_type.h"

/// Each fills the prize list handed in first; the caller credits and shows it. Configuration
/// faults are reported and pay nothing of what they concern.
namespace RaceRewardGenerators {

using Prizes = std::vector<DataModel::Constants::ResourceItem>;

/// A tour mission at place `playerPlace` (from 1) of `totalPlaces` cars (0 reads as four).
void GenerateReward(Prizes& prizes, Prizes& firstTimePrizes, const TourConfig& row, int playerPlace, int totalPlaces);
/// A tournament race pays nothing per race.
void GenerateRewardTournament(Prizes& prizes, bool result);
/// PvP points, and on a win twice the stake of the last slot raced.
void GenerateRewardPVP(Prizes& prizes, bool result);
/// League cups by difficulty, silver on a win; the first race of the tutorial always pays the
/// league's win rating and fills the tutorial's silver crate slot.
void GenerateRewardLeague(Prizes& prizes, bool result, ComplexityType complexity, bool tutorial);
/// Every array of the length of `currentSet` with entries 0..max, from `startIndex` on, in
/// counting order (last position fastest).
void GenerateIndexes(std::vector<int> currentSet, int startIndex, int max, std::vector<std::vector<int>>& result);

/// The place factor of a tour mission.
float TourPlaceFactor(int playerPlace, int totalPlaces);
/// The cups of one difficulty from a cups constant ("10, 20, 30"), times "premiumCupsMult";
/// none (reported) when the constant is missing or malformed.
std::optional<int> LeagueCups(std::string_view constant, ComplexityType complexity);

}  // namespace RaceRewardGenerators
