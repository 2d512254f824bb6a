/** @file constant_forms.cpp The form checks of named constants, one per form their readers parse. */
#include "config/constant_forms.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <regex>
#include <vector>

#include "config/configurations.h"
#include "config/resource_string.h"
#include "config/text_parse.h"

using DataModel::Constants::ConstantDescriptor;
using DataModel::Constants::ConstantForm;

namespace ConstantForms {

namespace {

// The same number stands in the text of Describe and in the note on ConstantForm::Pattern, so
// change the three together.
constexpr std::size_t kLongestPattern = 256;

std::string WithoutBlanks(std::string_view s) {
    std::string out;
    // Drops blanks inside the text as well as at its ends. The cast is needed because std::isspace
    // is undefined for a negative char.
    for (char ch : s)
        if (!std::isspace(static_cast<unsigned char>(ch))) out += ch;
    return out;
}

// Empty parts are kept, as the readers keep them.
std::vector<std::string> Split(std::string_view s, char at) {
    // The parts own their text, which lets callers pass a temporary such as the result of
    // WithoutBlanks. At least one part comes back: "" gives one empty part, and "a,,b" gives
    // three.
    std::vector<std::string> parts;
    for (;;) {
        auto pos = s.find(at);
        parts.emplace_back(s.substr(0, pos));
        if (pos == std::string_view::npos) break;
        s.remove_prefix(pos + 1);
    }
    return parts;
}

template <typename T>
bool HasId(const std::vector<T>& table, std::string_view id) {
    return std::any_of(table.begin(), table.end(), [&](const T& r) { return r.id == id; });
}

bool IsCrateType(const Configurations& c, std::string_view type) {
    // Empty is refused first, so a crate row with an empty type cannot match a missing one.
    return !type.empty() && std::any_of(c.LeagueCrates.begin(), c.LeagueCrates.end(),
                                        [&](const LeagueCratesConfig& k) { return k.type == type; });
}

bool IsDayMonthYear(std::string_view text) {
    auto parts = Split(ConfigText::Trim(text), '.');
    if (parts.size() != 3) return false;
    auto d = ConfigText::ParseInt(parts[0]), m = ConfigText::ParseInt(parts[1]), y = ConfigText::ParseInt(parts[2]);
    // The lower bounds come before the conversion to unsigned below, which would turn a negative
    // number into a huge one. ok() then applies month lengths and leap years.
    if (!d || !m || !y || *y < 1970 || *y > 9999 || *d < 1 || *m < 1) return false;
    return std::chrono::year_month_day(std::chrono::year(*y), std::chrono::month(static_cast<unsigned>(*m)),
                                       std::chrono::day(static_cast<unsigned>(*d)))
        .ok();
}

// The forms the colour parser of its reader takes.
bool IsHexColour(std::string_view s) {
    return (s.size() == 3 || s.size() == 4 || s.size() == 6 || s.size() == 8) && std::all_of(s.begin(), s.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
}

bool IsAmountOf(const Configurations& c, std::string_view entry) {
    auto colon = entry.find(':');
    // The id is whatever precedes the first colon, and it must be a known resource before the
    // amount is parsed.
    if (colon == std::string_view::npos || !c.Resources_dic.contains(entry.substr(0, colon))) return false;
    auto amount = ConfigText::ParseInt(entry.substr(colon + 1));
    return amount && *amount > 0;
}

bool IsWheelSet(const Configurations& c, std::string_view entry) {
    auto f = Split(entry, '-');
    // Tested before the fields are indexed. A minus sign in the size also splits, so a negative
    // size already fails here with six fields.
    if (f.size() != 5) return false;
    auto size = ConfigText::ParseFloat(f[4]);
    bool stance = std::any_of(c.Stance.begin(), c.Stance.end(), [&](const StanceConfig& s) { return s.id == f[3]; });
    return HasId(c.ExternalParts, f[0]) && HasId(c.Paints, f[1]) && HasId(c.Paints, f[2]) && stance && size && *size > 0;
}

bool IsPricedResource(const Configurations& c, std::string_view id) {
    auto it = c.Resources_dic.find(id);
    // A resource without a price is refused here, apart from one whose price does not parse.
    if (it == c.Resources_dic.end() || it->second->price.empty()) return false;
    return ParseResourceString(c, it->second->price).fault == ResourceStringFault::None;
}

template <typename Pred>
bool Every(const std::vector<std::string>& parts, Pred pred) {
    return std::all_of(parts.begin(), parts.end(), pred);
}

// Decides by form alone. Some cases use the trimmed text, others the raw value or a copy without
// blanks, so the same stray blank can pass in one form and fail in another.
bool Fits(const Configurations& c, const ConstantDescriptor& d, std::string_view value) {
    const std::string_view trimmed = ConfigText::Trim(value);
    switch (d.form) {
        case ConstantForm::Any:
            return true;
        case ConstantForm::IntRange: {
            auto n = ConfigText::ParseInt(value);
            return n && *n >= d.low && *n <= d.high;
        }
        case ConstantForm::DayMonthYear:
            return IsDayMonthYear(value);
        case ConstantForm::IntList: {
            auto parts = Split(WithoutBlanks(value), ',');
            // The count includes empty parts, so a trailing comma makes one too many.
            return static_cast<int>(parts.size()) == d.count &&
                   Every(parts, [](const std::string& p) { return ConfigText::ParseInt(p).has_value(); });
        }
        case ConstantForm::OrderedIntPair: {
            auto parts = Split(value, ',');
            if (parts.size() < 2) return false;
            auto a = ConfigText::ParseInt(parts[0]), b = ConfigText::ParseInt(parts[1]);
            return a && b && *a >= 0 && *a <= *b && *b > 0;
        }
        case ConstantForm::BarRange: {
            auto parts = Split(trimmed, ',');
            // Guards the two accesses below; parts after the second are not read.
            if (parts.size() < 2) return false;
            auto low = ConfigText::ParseFloat(parts[0]), high = ConfigText::ParseFloat(parts[1]);
            return low && high && *low < *high;
        }
        case ConstantForm::FactorRanges: {
            auto parts = Split(trimmed, ',');
            if (parts.size() != 4) return false;
            std::vector<float> n;
            for (const auto& p : parts) {
                auto f = ConfigText::ParseFloat(p);
                if (!f || *f < 0) return false;
                n.push_back(*f);
            }
            return n[0] <= n[1] && n[2] <= n[3];
        }
        case ConstantForm::IntOrEmpty:
            return trimmed.empty() || ConfigText::ParseInt(trimmed).has_value();
        case ConstantForm::Pattern:
            // The pattern compiler recurses with the text; a plate filter is short.
            if (value.size() > kLongestPattern) return false;
            try {
                // Built just to see whether it compiles, then discarded; a std::regex_error is the
                // answer "no".
                std::regex pattern{std::string(value)};
                return true;
            } catch (const std::regex_error&) {
                return false;
            }
        case ConstantForm::ColourList:
            return Every(Split(trimmed, ','), [](const std::string& p) { return IsHexColour(p); });
        case ConstantForm::WebAddress:
            return (trimmed.starts_with("https://") || trimmed.starts_with("http://")) &&
                   trimmed.find_first_of(" \t\r\n") == std::string_view::npos && trimmed.find("://") + 3 < trimmed.size();
        case ConstantForm::Names: {
            std::string text = WithoutBlanks(value);
            // Empty text needs its own test, because Split would turn it into one empty name and
            // refuse it.
            return text.empty() || Every(Split(text, ','), [](const std::string& p) {
                       return !p.empty() && p.find_first_of("/\\") == std::string::npos && p != "." && p != "..";
                   });
        }
        case ConstantForm::PaintIds:
            return Every(Split(value, ','), [&](const std::string& p) { return HasId(c.Paints, p); });
        case ConstantForm::WheelSets:
            return Every(Split(WithoutBlanks(value), ','), [&](const std::string& p) { return IsWheelSet(c, p); });
        case ConstantForm::CrateType:
            return IsCrateType(c, trimmed) && c.Resources_dic.contains("crate_" + std::string(trimmed));
        case ConstantForm::CratePrize:
            // The 6 is the length of "crate-"; with nothing after it, IsCrateType receives an
            // empty type and refuses.
            return trimmed.starts_with("crate-") && IsCrateType(c, trimmed.substr(6));
        case ConstantForm::Prize:
            return !trimmed.empty() && ParseResourceString(c, trimmed).fault == ResourceStringFault::None;
        case ConstantForm::Loot:
            return Every(Split(WithoutBlanks(value), ','), [&](const std::string& p) { return IsAmountOf(c, p); });
        case ConstantForm::PricedResources:
            return Every(Split(WithoutBlanks(value), ','), [&](const std::string& p) { return IsPricedResource(c, p); });
    }
    // A form without a case above would end up here and be accepted unchecked.
    return true;
}

// Fills in the numbers of the descriptor where the general text from Describe has none.
std::string Expected(const ConstantDescriptor& d) {
    switch (d.form) {
        case ConstantForm::IntRange:
            return "an integer from " + std::to_string(d.low) + " to " + std::to_string(d.high);
        case ConstantForm::IntList:
            return std::to_string(d.count) + " integers separated by commas";
        default:
            return std::string(DataModel::Constants::Describe(d.form));
    }
}

}  // namespace

// True for the forms whose case in Fits reads the Configurations tables; their result is
// meaningful only once those are filled. A new form that does so must be added here, since the
// default answers false.
bool NeedsTables(ConstantForm form) {
    switch (form) {
        case ConstantForm::PaintIds:
        case ConstantForm::WheelSets:
        case ConstantForm::CrateType:
        case ConstantForm::CratePrize:
        case ConstantForm::Prize:
        case ConstantForm::Loot:
        case ConstantForm::PricedResources:
            return true;
        default:
            return false;
    }
}

// No value means that the text fits. Otherwise the message quotes it untrimmed, so stray blanks
// show: "24" for dayStartHour gives: expected an integer from 0 to 23, found "24".
std::optional<std::string> Check(const Configurations& c, const ConstantDescriptor& d, std::string_view value) {
    if (Fits(c, d, value)) return std::nullopt;
    return "expected " + Expected(d) + ", found \"" + std::string(value) + "\"";
}

}  // namespace ConstantForms
