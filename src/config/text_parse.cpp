/** @file text_parse.cpp Number and text parsing of configuration values. */
#include "config/text_parse.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace ConfigText {

namespace {
// Turns configuration text into numbers, giving an empty optional instead of throwing when the
// text is unfit. The number parsers trim blanks first, then deal with the sign, then demand that
// the whole rest is consumed. ParseDecimal keeps the value as two integers, which lets
// MultiplyDecimalTruncated stay exact.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
}  // namespace

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string ToLowerInvariant(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values other than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<int> ParseInt(std::string_view s) {
    s = Trim(s);
    // std::from_chars accepts a leading minus but not a plus, so the plus is removed by hand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end pointer check refuses trailing text: "12px" parses as 12 but stops before the "p".
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float value = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // std::from_chars also reads "inf" and "nan", hence the extra finiteness test.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Decimal> ParseDecimal(std::string_view s) {
    s = Trim(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    Decimal value;
    int count = 0;
    bool point = false, any = false;
    for (char c : s) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // Leading zeros count toward the nine digits as well; a second point also fails here, as
        // it is no digit.
        if (c < '0' || c > '9' || ++count > 9) return std::nullopt;
        any = true;
        value.digits = value.digits * 10 + (c - '0');
        // For "1.3" the digits go 1, 13 and the scale becomes 10; for "0.25" they end as 25 and
        // 100.
        if (point) value.scale *= 10;
    }
    if (!any) return std::nullopt;
    if (negative) value.digits = -value.digits;
    return value;
}

std::optional<long long> MultiplyDecimalTruncated(int amount, std::string_view decimal) {
    const auto value = ParseDecimal(decimal);
    if (!value) return std::nullopt;
    // Multiplying before dividing keeps it exact: 10 x 1.3 is 10 * 13 / 10 = 13. With at most nine
    // digits the product stays near 2.1e18, within long long.
    return static_cast<long long>(amount) * value->digits / value->scale;
}

}  // namespace ConfigText
