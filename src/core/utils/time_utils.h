/** @file time_utils.h Timer and duration texts, and comparison of instants in UTC. */
#pragma once

#include <string>

#include "core/date_time.h"
#include "core/time_span.h"

namespace Utils {

enum class TimerFormat { HMS = 0, MS = 1 };

namespace TimeUtils {

/// The unit words of duration texts, localised by the caller.
struct TimeUnitNames {
    std::string day, hour, minute, second;
};

/// Both taken to UTC first: negative, 0 or positive.
int CompareToInUtc(const DateTime& a, const DateTime& b);
/// MS: "mm:ss" with the whole minutes (75 minutes give "75:00"); HMS: "hh:mm:ss" with the whole
/// hours; any other format: empty.
std::string ToTimerString(const TimeSpan& span, TimerFormat format);
/// The two largest units that matter, with the unit words: "1d 5h", "7m", "59s".
std::string ToLowString(const TimeSpan& span, const TimeUnitNames& units);
/// The format `ToLowString` fills with {0} days, {1} hours, {2} minutes and {3} seconds.
std::string GetLowFormatStr(const TimeSpan& span, const TimeUnitNames& units);

}  // namespace TimeUtils
}  // namespace Utils
