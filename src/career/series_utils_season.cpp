/** @file series_utils_season.cpp A series record made valid, and the start of the series season. */
#include <algorithm>

#include "career/series_utils.h"
#include "profile/game_date_time.h"

namespace SeriesUtils {

void Validate(DataModel::SeriesProgressData& series) {
    series.Chapter = std::max(series.Chapter, 1);
    if (series.ResetWins) {
        series.Wins = 0;
        series.ResetWins = false;
    }
}

DateTime GetCurrentSeasonStartTime() {
    // 0001-01-01, tick 0, was a Monday.
    auto isMonday = [](DateTime t) { return (t.Ticks / TimeSpan::TicksPerDay) % 7 == 0; };
    DateTime start = GameDateTime::GetLastDayResetTime();
    while (!isMonday(start)) start = start - TimeSpan{TimeSpan::TicksPerDay};
    return start;
}

}  // namespace SeriesUtils
