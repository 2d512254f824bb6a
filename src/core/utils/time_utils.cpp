/** @file time_utils.cpp Timer and duration texts. */
#include "core/utils/time_utils.h"

#include <cstdint>
#include <cstdlib>

#include "core/composite_format.h"

namespace Utils::TimeUtils {
namespace {

// Parts of a span as whole units truncated toward zero, as a duration's parts are.
struct Parts {
    std::int64_t days, hours, minutes, seconds;
    std::int64_t totalHours, totalMinutes;
};

Parts PartsOf(const TimeSpan& span) {
    const std::int64_t totalSeconds = span.Ticks / TimeSpan::TicksPerSecond;
    return {totalSeconds / 86400, (totalSeconds / 3600) % 24, (totalSeconds / 60) % 60, totalSeconds % 60,
            totalSeconds / 3600, totalSeconds / 60};
}

// "{0:00}": at least two digits, the sign in front.
std::string TwoDigits(std::int64_t value) {
    const std::string digits = std::to_string(std::llabs(value));
    return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

}  // namespace

int CompareToInUtc(const DateTime& a, const DateTime& b) {
    const DateTime ua = a.ToUniversalTime();
    const DateTime ub = b.ToUniversalTime();
    return ua < ub ? -1 : ua > ub ? 1 : 0;
}

std::string ToTimerString(const TimeSpan& span, TimerFormat format) {
    const Parts p = PartsOf(span);
    switch (format) {
        case TimerFormat::MS:
            return TwoDigits(p.totalMinutes) + ":" + TwoDigits(p.seconds);
        case TimerFormat::HMS:
            return TwoDigits(p.totalHours) + ":" + TwoDigits(p.minutes) + ":" + TwoDigits(p.seconds);
    }
    return {};
}

std::string GetLowFormatStr(const TimeSpan& span, const TimeUnitNames& units) {
    const Parts p = PartsOf(span);
    const std::string& day = units.day;
    const std::string& hour = units.hour;
    const std::string& minute = units.minute;
    const std::string& second = units.second;
    if (span.Ticks == TimeSpan::TicksPerDay) return "{0:D}" + day;
    if (span.Ticks >= TimeSpan::TicksPerDay) return "{0:D}" + day + " {1:D}" + hour;
    if (span.Ticks >= TimeSpan::TicksPerHour)
        return p.minutes > 0 ? "{1:D}" + hour + " {2:D}" + minute : "{1:D}" + hour;
    if (span.Ticks >= TimeSpan::TicksPerMinute)
        return p.seconds > 0 ? "{2:D}" + minute + " {3:D}" + second : "{2:D}" + minute;
    return "{3:D}" + second;
}

std::string ToLowString(const TimeSpan& span, const TimeUnitNames& units) {
    const Parts p = PartsOf(span);
    // A unit word holding a brace spoils the format; the text is then empty rather than garbled.
    return CompositeFormat(GetLowFormatStr(span, units), {std::to_string(p.days), std::to_string(p.hours),
                                                   std::to_string(p.minutes), std::to_string(p.seconds)})
        .value_or(std::string());
}

}  // namespace Utils::TimeUtils
