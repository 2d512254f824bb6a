/** @file crates_utils.h Crate rules: the loot roll and the prize entry that turns a prize into a crate. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profile/resource_item.h"

struct LeagueConfig;
struct LeagueCratesConfig;

namespace CratesUtils {

/// The contents of one crate row: gold, then silver, then the card stacks. Credits nothing.
std::vector<DataModel::Constants::ResourceItem> GenerateRandomPrizes(const LeagueCratesConfig& config);

/// Turns a prize text into a crate and opens it in "LeagueCrateOpeningDialog": a card prize
/// ("card", "card_blueprint", "card_part" and their rarities) as a copy of "crate_cards_0" of
/// that many cards, a crate prize as its type's row in `league` (the current league when none;
/// a random row of it for the bare "crate"). `money` ("silver" or "gold") goes into that crate.
/// Anything else is credited with `eventFrom` (argument "na") and shown in "Rewards".
/// Gives the prize id, the crate row's id or "{id}_{amount}"; the id alone, crediting nothing,
/// when it names no resource or its crate has no row; empty when the text does not read.
std::string GenerateCratePrizeAndShowDialog(const std::string& prizeStr, const LeagueConfig* leagueConfig,
                                            const std::string& eventFrom, const std::string& eventPrice,
                                            const std::optional<std::string>& money = std::nullopt);

}  // namespace CratesUtils
