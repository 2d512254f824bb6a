/** @file date_time.cpp Calendar arithmetic, the device clock and the game's date text form. */
#include "core/date_time.h"

#include <algorithm>
#include <cstdio>

#include "engine/device_clock.h"

namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719'162;
constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;

// Saturates at the first and last representable instants, so arithmetic near the ends of the range
// neither goes negative nor passes the year 9999.
std::int64_t Clamp(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    // These are checked by hand because date.ok() below judges only the calendar date, and chrono
    // years reach beyond 1 to 9999.
    if (year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // Refuses days the month lacks, such as 30 April or 29 February 2023.
    if (!date.ok()) return std::nullopt;
    // chrono counts days from 1970-01-01, so the offset moves the origin: 0001-01-01 is -719162
    // there and becomes 0 here.
    const std::int64_t days = sys_days(date).time_since_epoch().count() + kUnixEpochDays;
    return DateTime(days * kTicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                        second * TicksPerSecond,
                    kind);
}

DateTime DateTime::FromTimePoint(system_clock::time_point utc) {
    const auto ticks = duration_cast<duration<std::int64_t, std::ratio<1, TicksPerSecond>>>(utc.time_since_epoch());
    return DateTime(Clamp(ticks.count() + kUnixEpochDays * kTicksPerDay), DateTimeKind::Utc);
}

// Kind is not looked at: the ticks are taken as UTC, so a local value needs ToUniversalTime first.
system_clock::time_point DateTime::ToTimePoint() const {
    using TickDuration = duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    // The clock's own type spans fewer years than a date (about 1678 to 2262 in nanoseconds), so
    // dates beyond it, the unset one among them, give its first or last instant.
    const TickDuration sinceEpoch(Ticks - kUnixEpochDays * kTicksPerDay);
    // Both bounds lie one tick inside the clock's limits, so the clamped value still fits when it
    // is cast back to the clock's unit. The clamping has to come before that cast, which could
    // overflow otherwise.
    const auto lowest = duration_cast<TickDuration>(system_clock::duration::min()) + TickDuration(1);
    const auto highest = duration_cast<TickDuration>(system_clock::duration::max()) - TickDuration(1);
    return system_clock::time_point(duration_cast<system_clock::duration>(std::clamp(sinceEpoch, lowest, highest)));
}

DateTime DateTime::UtcNow() { return FromTimePoint(engine::DeviceClock::UtcNow()); }

DateTime DateTime::Now() {
    const DateTime utc = UtcNow();
    // The offset is turned from seconds into ticks: two hours east are 7200 * 10,000,000 =
    // 72,000,000,000 ticks added to UTC.
    return DateTime(Clamp(utc.Ticks + engine::DeviceClock::UtcOffset().count() * TicksPerSecond),
                    DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    // An Unspecified kind does not return here and is shifted like a local one. An unset value
    // only gets its kind changed.
    if (Kind == DateTimeKind::Utc || IsUnset()) return DateTime(Ticks, DateTimeKind::Utc);
    return DateTime(Clamp(Ticks - engine::DeviceClock::UtcOffset().count() * TicksPerSecond), DateTimeKind::Utc);
}

// The result keeps the kind of the date. Subtracting a span goes through here with the span
// negated, so it is clamped as well.
DateTime operator+(DateTime a, TimeSpan b) { return DateTime(Clamp(a.Ticks + b.Ticks), a.Kind); }

DateTime::Parts DateTime::ToParts() const {
    // Splits the ticks into whole days and the time within the day. This relies on ticks not being
    // negative, as integer division rounds toward zero.
    const std::int64_t days = Ticks / kTicksPerDay;
    const std::int64_t rest = Ticks % kTicksPerDay;
    const year_month_day date{sys_days(std::chrono::days(days - kUnixEpochDays))};
    return Parts{static_cast<int>(date.year()),
                 static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())),
                 static_cast<int>(rest / TimeSpan::TicksPerHour),
                 static_cast<int>(rest % TimeSpan::TicksPerHour / TimeSpan::TicksPerMinute),
                 static_cast<int>(rest % TimeSpan::TicksPerMinute / TicksPerSecond)};
}

std::string DateTime::ToJsonText() const {
    // Converted first because the text ends in a literal "Z"; an unset value comes out as
    // 0001-01-01T00:00:00Z.
    const Parts p = ToUniversalTime().ToParts();
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", p.year, p.month,
                                     p.day, p.hour, p.minute, p.second);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::optional<DateTime> DateTime::FromJsonText(std::string_view text) {
    // Positions of the digits of "yyyy-MM-ddTHH:mm:ssZ" and of its fixed characters.
    static constexpr std::string_view kPattern = "dddd-dd-ddTdd:dd:ddZ";
    // Equal lengths must be established first, since the loop and number() index the text without
    // further bounds checks.
    if (text.size() != kPattern.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A "d" in the pattern demands a digit, and any other character must match exactly, so a
        // lower-case "z" or a blank instead of "T" fails.
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    auto number = [&](std::size_t at, std::size_t count) {
        int value = 0;
        // Builds the number digit by digit, 2, 20, 202, 2024 for a year; the loop above has
        // already proved that these are digits.
        for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    // The pattern check lets through values such as month 13 or hour 24; FromParts turns those
    // into an empty result.
    return FromParts(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2),
                     DateTimeKind::Utc);
}

std::string DateTime::ToShortDateText() const {
    // No zone conversion here, unlike ToJsonText, so a local and a UTC value of one instant may
    // show different days.
    const Parts p = ToParts();
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", p.day, p.month, p.year);
    return text;
}
