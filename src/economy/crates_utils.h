/** @file crates_utils.h Prizes that may be crates: granted and shown in one step; and the loot roll of a crate. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profile/resource_item.h"

struct LeagueConfig;

namespace CratesUtils {

/// Grants the prize text ("id" or "id:amount") with `source` as the credit's source (argument
/// "na") and shows it in "Rewards". A crate or card prize (a resource of type "crate" or "card")
/// is credited as its own resource and waits in the profile: the crate opening belongs to the
/// crates, which do not open here yet. `league`, `price` and `money` are what that opening will
/// take. Returns "{id}_{amount}" of the first item granted; empty when the text does not read or
/// nobody is signed in.
std::string GenerateCratePrizeAndShowDialog(const std::string& prize, const LeagueConfig* league, const std::string& source,
                                            const std::string& price, const std::optional<std::string>& money = std::nullopt);

}  // namespace CratesUtils

// --- the loot roll (crates_utils_roll.cpp) -----------------------------------------------------

struct LeagueCratesConfig;

namespace CratesUtils {

/// A crate's contents: gold, then silver, then its card stacks in the order first rolled. Grants
/// nothing; counts a new car handed out in `NewCarsPerDayReceived` (at most one per crate, and
/// none once the day's limit is reached). Every draw goes through `engine::Random`.
std::vector<DataModel::Constants::ResourceItem> GenerateRandomPrizes(const LeagueCratesConfig& crate);
/// The ids a roll of the crate draws from: its blueprints of active cars other than the market's
/// new car, with its parts put in from the front at every second place.
std::vector<std::string> GetPrizePool(const LeagueCratesConfig& crate);
/// How many of a blueprint or upgrade card to hand out, at most `maxCount` as the rules allow
/// (at least 1 for what the player owns); an empty item for any other kind.
DataModel::Constants::ResourceItem GenerateRandomPrizeAmount(const std::string& resId, int maxCount);
/// Removes every blueprint of a car the player does not own.
void ClearAllNewCars(std::vector<std::string>& pool);
/// True, with `ClearAllNewCars` applied to the pool first, when `id` is a blueprint of a car the
/// player does not own.
bool CheckClearAllNewCars(const std::string& id, std::vector<std::string>& pool);

}  // namespace CratesUtils
