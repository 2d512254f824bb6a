/** @file json_fields.cpp Readers of the scalar field types. */
#include "config/json_fields.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace ConfigJson {

namespace {
// Converts single JSON values to the scalar types of record fields, accepting some neighbouring
// types and throwing `FieldError` for the rest. Errors leave here with an empty key; the list and
// record readers that call these overloads add the position and field name as the exception passes
// through them. `Describe` supplies the found type and value for most messages, and `ParseText`
// handles numbers given as text.
std::string Describe(const nlohmann::json& v) {
    std::string text = v.dump();
    // Keeps long values from flooding the message: 40 bytes stay whole, while 41 become the first
    // 37 plus three dots.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(v.type_name()) + " " + text;
}

template <typename T>
bool ParseText(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // The whole text must be consumed, so "12" passes while "12a", "12 " and an empty text fail.
    return ec == std::errc() && p == end;
}
}  // namespace

void Read(const nlohmann::json& v, int& out) {
    using Limits = std::numeric_limits<int>;
    // Unsigned values must be tested first, since `is_number_integer` is true for them too; read
    // as signed, 18446744073709551615 would turn into -1 and pass the range check.
    if (v.is_number_unsigned()) {
        auto n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(Limits::max())) throw FieldError({}, "integer out of range: " + v.dump());
        out = static_cast<int>(n);
    } else if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        if (n < Limits::min() || n > Limits::max()) throw FieldError({}, "integer out of range: " + v.dump());
        out = static_cast<int>(n);
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        // The range is tested before the cast because converting an out-of-range double to int is
        // undefined. 3.0 gives 3; 3.5 is refused.
        if (!std::isfinite(d) || d != std::trunc(d) || d < Limits::min() || d > Limits::max())
            throw FieldError({}, "expected an integer, found " + Describe(v));
        out = static_cast<int>(d);
    } else if (v.is_string()) {
        // Stricter than the branch for JSON numbers: the text "3.0" is refused because parsing
        // stops at the point.
        if (!ParseText(v.get_ref<const std::string&>(), out))
            throw FieldError({}, "expected an integer, found " + Describe(v));
    } else if (v.is_null()) {
        out = 0;
    } else {
        throw FieldError({}, "expected an integer, found " + Describe(v));
    }
}

void Read(const nlohmann::json& v, float& out) {
    if (v.is_number()) {
        double d = v.get<double>();
        // Checked as a double, before narrowing: 1e39 is finite here but does not fit a float.
        if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max())
            throw FieldError({}, "number out of range: " + v.dump());
        out = static_cast<float>(d);
    } else if (v.is_string()) {
        // The finite check is needed because `from_chars` also accepts texts such as "inf" and
        // "nan".
        if (!ParseText(v.get_ref<const std::string&>(), out) || !std::isfinite(out))
            throw FieldError({}, "expected a number, found " + Describe(v));
    } else if (v.is_null()) {
        out = 0;
    } else {
        throw FieldError({}, "expected a number, found " + Describe(v));
    }
}

void Read(const nlohmann::json& v, bool& out) {
    if (v.is_boolean()) {
        out = v.get<bool>();
    } else if (v.is_number_integer()) {
        // Any nonzero integer is true; a number with a decimal point, even 1.0, falls through to
        // the error.
        out = v.get<std::int64_t>() != 0;
    } else if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        auto lower = s;
        // The cast to unsigned char matters, as `tolower` is undefined for negative char values.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "true") out = true;
        else if (lower == "false") out = false;
        else throw FieldError({}, "expected true or false, found " + Describe(v));
    } else if (v.is_null()) {
        out = false;
    } else {
        throw FieldError({}, "expected true or false, found " + Describe(v));
    }
}

void Read(const nlohmann::json& v, std::string& out) {
    // Text is copied unquoted, whereas `dump` would add quotes; numbers and booleans have none, so
    // 1.5 becomes "1.5" and true becomes "true".
    if (v.is_string()) out = v.get_ref<const std::string&>();
    else if (v.is_null()) out.clear();
    else if (v.is_number() || v.is_boolean()) out = v.dump();
    else throw FieldError({}, "expected a text, found " + Describe(v));
}

}  // namespace ConfigJson
