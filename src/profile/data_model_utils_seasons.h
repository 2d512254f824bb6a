/** @file data_model_utils_seasons.h The season arithmetic on the configuration's season constants. */
#pragma once

#include "core/date_time.h"

namespace DataModelUtils {

/// The UTC instant season 1 begins: the day of "season_null_day" ("d.m.yyyy") at the hour
/// "season_start_time". A malformed day is logged and gives the minimum date-time.
DateTime GetSeasonNullDayTime();
/// 1 from the null day on, one more after every "season_duration_weeks"; 0 or less before it.
int GetSeasonNumber(DateTime date);
/// The length of a season in whole days.
int GetSeasonLengthDays();

}  // namespace DataModelUtils
