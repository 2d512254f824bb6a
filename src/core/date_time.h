/** @file date_time.h A calendar date and time in 100-nanosecond ticks since 0001-01-01, with its zone kind. */
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/time_span.h"

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// Values compare by their ticks alone, whatever their kind. "Unset" is the minimum value.
struct DateTime {
    static constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

    std::int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : Ticks(ticks), Kind(kind) {}

    static constexpr DateTime MinValue() { return {}; }
    /// None when the parts do not name a real calendar date and time of the years 1 to 9999.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                             DateTimeKind kind);
    static DateTime FromTimePoint(std::chrono::system_clock::time_point utc);
    /// Dates outside the clock type's span give its first or last instant.
    std::chrono::system_clock::time_point ToTimePoint() const;

    /// The device's clock, in UTC and in the device's zone.
    static DateTime UtcNow();
    static DateTime Now();

    bool IsUnset() const { return Ticks == 0; }
    /// A value not kept in UTC is taken as the device's local time. Unset stays unset, so a zone
    /// west of Greenwich cannot turn it into a real date; the result is kept inside the range.
    DateTime ToUniversalTime() const;

    struct Parts {
        int year, month, day, hour, minute, second;
    };
    Parts ToParts() const;

    /// "yyyy-MM-ddTHH:mm:ssZ" of the UTC value, fractions of a second dropped.
    std::string ToJsonText() const;
    /// "dd.MM.yyyy" of the value as it stands.
    std::string ToShortDateText() const;
    /// That form exactly; the value is taken as UTC. None for any other text or an impossible date.
    static std::optional<DateTime> FromJsonText(std::string_view text);

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.Ticks == b.Ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.Ticks <=> b.Ticks; }
    friend DateTime operator+(DateTime a, TimeSpan b);
    friend DateTime operator-(DateTime a, TimeSpan b) { return a + -b; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return {a.Ticks - b.Ticks}; }
};
