/** @file crates_utils.h Crate rules: the prize entry that turns a prize into a crate, and the loot roll. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profile/resource_item.h"

struct LeagueConfig;
struct LeagueCratesConfig;

namespace CratesUtils {

/// Turns a prize text into a crate and opens it in "LeagueCrateOpeningDialog": a card prize
/// ("card", "card_blueprint", "card_part" and their rarities) as a copy of "crate_cards_0" of
/// that many cards, a crate prize as its type's row in `league` (the current league when none;
/// a random row of it for the bare "crate"). `money` ("silver" or "gold") goes into that crate.
/// Anything else is credited with `eventFrom` (argument "na") and shown in "Rewards".
/// Gives the prize id, the crate row's id or "{id}_{amount}"; empty when nothing was granted: the
/// text does not read, its crate has no row, or the dialog did not open.
std::string GenerateCratePrizeAndShowDialog(const std::string& prizeStr, const LeagueConfig* leagueConfig,
                                            const std::string& eventFrom, const std::string& eventPrice,
                                            const std::optional<std::string>& money = std::nullopt);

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
