/** @file season_prizes.h A season top's prizes by place, shared by the board's titles and the prize dialogs. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/league_records.h"
#include "profile/resource_item.h"

namespace SeasonPrizes {

/// The reward row's prize list for a place: 1, 2, 3, then up to 10, 50, 100, 250, 500 and 1000;
/// none below 1 or above 1000.
const std::vector<std::string>* ForPlace(const SeasonRewardsConfig& row, std::int64_t place);
/// The reward row of that id in the configuration in use, or none.
const SeasonRewardsConfig* FindRow(const std::string& id);
/// Each prize text read as a resource; a text that does not read is logged and skipped.
std::vector<DataModel::Constants::ResourceItem> Parse(const std::vector<std::string>& texts);

}  // namespace SeasonPrizes
