/** @file series_utils.h The quick-race series records of the loaded profile. */
#pragma once

#include <string>
#include <vector>

#include "core/date_time.h"
#include "profile/race_progress_data.h"

namespace DataModel {
struct SeriesProgressData;
}

namespace SeriesUtils {

/// Resets the eight series records, the prize pool index and the car prizes, then gives every
/// owned car its prize record and resets the donuts series id.
void ResetAll();
/// Sets the donuts series id to 0 and asks for a save.
void ResetSeriesDonutsLastID();
/// Every series record at chapter 1 or more, pending win resets applied, car prizes checked.
void Validate();
/// A prize record for every owned car that has none.
void ValidateCarPrizes();
/// End of the current series season (UTC): the game clock's next day reset, or the first reset
/// after it that falls on a Sunday.
DateTime GetCurrentSeasonEndTime();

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
