/** @file series_utils_records.h The upkeep of the profile's series records, and the end of the series season. */
#pragma once

#include "core/date_time.h"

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

}  // namespace SeriesUtils
