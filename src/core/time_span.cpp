/** @file time_span.cpp Formatting and strict parsing of the constant duration form. */
#include "core/time_span.h"

#include <cstdio>
#include <limits>

namespace {

/// Takes between minCount and maxCount decimal digits from the front of `text`.
bool TakeDigits(std::string_view& text, std::size_t minCount, std::size_t maxCount, std::int64_t& value,
                std::size_t* taken = nullptr) {
    std::size_t n = 0;
    value = 0;
    while (n < text.size() && n < maxCount && text[n] >= '0' && text[n] <= '9') {
        value = value * 10 + (text[n] - '0');
        ++n;
    }
    if (n < minCount) return false;
    text.remove_prefix(n);
    if (taken) *taken = n;
    return true;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::string TimeSpan::ToConstantText() const {
    // The magnitude of the most negative value does not fit: it cannot come from a document.
    const bool negative = Ticks < 0;
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(Ticks + 1)) + 1 : static_cast<std::uint64_t>(Ticks);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t rest = magnitude % TicksPerDay;
    const unsigned hours = static_cast<unsigned>(rest / TicksPerHour);
    const unsigned minutes = static_cast<unsigned>(rest % TicksPerHour / TicksPerMinute);
    const unsigned seconds = static_cast<unsigned>(rest % TicksPerMinute / TicksPerSecond);
    const unsigned fraction = static_cast<unsigned>(rest % TicksPerSecond);

    char buffer[64];
    int length = 0;
    if (negative) buffer[length++] = '-';
    if (days > 0) length += std::snprintf(buffer + length, sizeof buffer - length, "%llu.", static_cast<unsigned long long>(days));
    length += std::snprintf(buffer + length, sizeof buffer - length, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction > 0) length += std::snprintf(buffer + length, sizeof buffer - length, ".%07u", fraction);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::optional<TimeSpan> TimeSpan::FromConstantText(std::string_view text) {
    const bool negative = TakeChar(text, '-');
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    // Days are present exactly when a dot comes before the first colon.
    const auto colon = text.find(':');
    const auto dot = text.find('.');
    if (dot != std::string_view::npos && dot < colon) {
        if (!TakeDigits(text, 1, 8, days) || !TakeChar(text, '.')) return std::nullopt;
    }
    if (!TakeDigits(text, 2, 2, hours) || !TakeChar(text, ':') || !TakeDigits(text, 2, 2, minutes) ||
        !TakeChar(text, ':') || !TakeDigits(text, 2, 2, seconds))
        return std::nullopt;
    if (TakeChar(text, '.')) {
        std::size_t taken = 0;
        if (!TakeDigits(text, 1, 7, fraction, &taken)) return std::nullopt;
        for (std::size_t i = taken; i < 7; ++i) fraction *= 10;
    }
    if (!text.empty() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    // Eight digits of days stay far inside the 64-bit tick range.
    const std::int64_t ticks =
        days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    return TimeSpan{negative ? -ticks : ticks};
}
