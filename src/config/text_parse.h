/** @file text_parse.h Number and text parsing of configuration values, independent of the locale. */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ConfigText {

/// Leading and trailing white space removed.
std::string_view Trim(std::string_view s);
std::string ToLowerInvariant(std::string_view s);
/// A whole decimal integer (surrounding blanks and a leading sign allowed); none when it does not
/// fit 32 bits or has anything else in it.
std::optional<int> ParseInt(std::string_view s);
/// A decimal number with a point; none when it does not parse or is not finite.
std::optional<float> ParseFloat(std::string_view s);
/// A plain decimal ("1.3", "-0.25"; at most nine digits in all) as `digits` / `scale` exactly,
/// `scale` a power of ten; none for any other text.
struct Decimal {
    long long digits = 0;
    long long scale = 1;
};
std::optional<Decimal> ParseDecimal(std::string_view s);
/// `amount` times a plain decimal ("1.3", "-0.25"; at most nine digits in all), truncated toward
/// zero and exact, where a binary fraction would make 10 x 1.3 come out as 12; none for any other text.
std::optional<long long> MultiplyDecimalTruncated(int amount, std::string_view decimal);

}  // namespace ConfigText
