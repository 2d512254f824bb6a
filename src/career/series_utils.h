/** @file series_utils.h The quick-race series records of the loaded profile. */
#pragma once

#include "core/date_time.h"
#include <memory>
#include <vector>

#include "profile/car_data.h"
#include "profile/race_progress_data.h"

class RaceMember;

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

/// `count` bots on random active car models with 1 star whose driving values are moved along
/// the range car's ("d_c") ranges until their rating lies in minCog..maxCog (at most 1000 tries;
/// then the last value stands), weakest first.
std::vector<std::shared_ptr<RaceMember>> GenerateRangeRivals(const std::shared_ptr<DataModel::CarData>& player,
                                                             int minCog, int maxCog, int count);
/// One series win: `Wins` + 1 held to 0..7, the pending reset dropped.
void CountWin(DataModel::SeriesProgressData& series);
}  // namespace SeriesUtils
