/** @file time_span.h A signed duration in 100-nanosecond ticks, with its constant text form. */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t Ticks = 0;

    static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return {seconds * TicksPerSecond}; }
    static constexpr TimeSpan FromHours(std::int64_t hours) { return {hours * TicksPerHour}; }

    /// "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the fraction only when not zero.
    std::string ToConstantText() const;
    /// The constant form; none when the text is not one or is out of range.
    static std::optional<TimeSpan> FromConstantText(std::string_view text);

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator-(TimeSpan a) { return {-a.Ticks}; }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.Ticks + b.Ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.Ticks - b.Ticks}; }
};
