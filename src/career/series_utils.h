/** @file series_utils.h The quick-race series records of the loaded profile. */
#pragma once

#include <string>
#include <vector>

#include "core/date_time.h"
#include "profile/race_origin.h"
#include "profile/race_progress_data.h"
#include "profile/series_utils_records.h"

namespace DataModel {
struct SeriesProgressData;
}

namespace SeriesUtils {

/// `Chapter` at least 1; a pending win reset zeroes `Wins`.
void Validate(DataModel::SeriesProgressData& series);

/// Start of the current series season (UTC): the last day reset, or the last one before it that
/// falls on a Monday.
DateTime GetCurrentSeasonStartTime();

/// Clears `LoadNextRace`, saves, then `ResetSeriesDonutsLastID`.
void ResetSeries();

/// One prize per racing-tour tier: none for the first, then the car's `tourPrizes` in order, its
/// last repeated for tiers beyond them.
std::vector<std::string> GetAllRacingTourPrizes(const std::string& carModel);
/// The `prizeVip` of every tier.
std::vector<std::string> GetAllRacingTourPrizesVIP();
/// The racing points a win earns at the owned car's cog (the wins are not read); 0 for a car
/// not owned or below every tech level.
int GetAdditionalRatingPoints(const std::string& carModel, int seriesWins = 0);
/// The same at the tech level below (the level itself at the bottom), and above (the last at the top).
int GetAdditionalRatingPointsPrevCog(const std::string& carModel);
int GetAdditionalRatingPointsNextCog(const std::string& carModel);
int GetMaxAdditionalRatingPoints(const std::string& carModel);

}  // namespace SeriesUtils
