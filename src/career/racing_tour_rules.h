/** @file racing_tour_rules.h The racing tour of the active car: its tiers, its record, its prizes as shown and the season texts. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/car_records.h"
#include "profile/race_progress_data.h"
#include "profile/resource_item.h"

namespace RacingTour {

/// The tiers in table order; none without a configuration.
const std::vector<CarRacingRewardsConfig>& Tiers();
/// The first tier above the rating, or the last when all are reached; none without tiers.
const CarRacingRewardsConfig* NextTier(int rating);
/// The last tier the rating reaches; none when none is.
const CarRacingRewardsConfig* LastReached(int rating);
/// `racingPointsMin` of the tier of index - 1; 0 for the first.
int PreviousMin(const CarRacingRewardsConfig& tier);
/// The active car model's record, made first when it is missing; none without an active model.
DataModel::SeriesCarRewardData* ActiveRecord();
/// The active car model's rating; 0 without a record.
int ActiveRating();
/// The active car model, or empty.
std::string ActiveModel();

/// One resource of a prize text; none, logged under `who`, for a text that names no resource.
std::optional<DataModel::Constants::ResourceItem> ParsePrize(const std::string& prize, const std::string& who);

/// A prize as the panels show it: the pictures of its resource and its amount text (empty below 2).
struct PrizeView {
    std::string background;
    std::string image;
    std::string amount;
};
/// None for an empty text; one resource parsed from it otherwise (a resource the configuration
/// does not know is logged and shows no picture).
std::optional<PrizeView> ShowPrize(const std::string& prize);

/// The season's countdown text.
std::string SeasonTimer();
/// "racing_tour" and the season's dates.
std::string SeasonTitle();

}  // namespace RacingTour
