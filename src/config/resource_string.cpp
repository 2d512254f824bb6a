/** @file resource_string.cpp Matching the five forms of a resource string. */
#include "config/resource_string.h"

#include <charconv>
#include <optional>

#include "config/configurations.h"

using DataModel::Constants::ResourceItem;

namespace {

// The letter range A..z of the grammar also holds [ \ ] ^ _ and the backquote.
bool IsName(char c) { return c >= 'A' && c <= 'z'; }
// Takes ASCII digits only, so a sign or a decimal point ends a run.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameOrDigit(char c) { return IsName(c) || IsDigit(c); }

// Index of the first character at or after `from` that fails `pred`, or the size of the text if
// none does.
template <typename Pred>
std::size_t RunEnd(std::string_view s, std::size_t from, Pred pred) {
    while (from < s.size() && pred(s[from])) ++from;
    return from;
}

// The mirror of RunEnd: walks back from `end`, which is itself excluded, and may return an empty
// view.
template <typename Pred>
std::string_view RunBefore(std::string_view s, std::size_t end, Pred pred) {
    std::size_t begin = end;
    while (begin > 0 && pred(s[begin - 1])) --begin;
    return s.substr(begin, end - begin);
}

// "(" at `at`, a run of `inner`, ")": the run, or none.
template <typename Pred>
std::optional<std::string_view> Group(std::string_view s, std::size_t at, Pred inner, std::size_t& next) {
    // `at` may equal the size when a previous group closed the text, so the bound is tested before
    // the character.
    if (at >= s.size() || s[at] != '(') return std::nullopt;
    std::size_t end = RunEnd(s, at + 1, inner);
    if (end >= s.size() || s[end] != ')') return std::nullopt;
    // Written only on success: the position just after ")", where a following group would have to
    // start.
    next = end + 1;
    return s.substr(at + 1, end - at - 1);
}

// Views into the searched text, which must outlive them. Parts that a form lacks stay empty.
struct Match {
    std::string_view first;
    std::string_view second;
    std::string_view third;
};

// name(digits)(name), searched anywhere.
std::optional<Match> MatchTypeAmountRarity(std::string_view s) {
    for (std::size_t q = 0; q < s.size(); ++q) {
        if (s[q] != '(') continue;
        std::size_t next = 0;
        auto amount = Group(s, q, IsDigit, next);
        if (!amount) continue;
        // `next` is both start and output here; this works because Group takes the start by value.
        auto rarity = Group(s, next, IsName, next);
        if (!rarity) continue;
        return Match{RunBefore(s, q, IsName), *amount, *rarity};
    }
    return std::nullopt;
}

// run(inner), the run before "(" made of name-or-digit characters.
template <typename Pred>
std::optional<Match> MatchCall(std::string_view s, Pred inner) {
    // An unsuitable "(" is skipped and the next one tried. Empty parentheses do match, with an
    // empty group.
    for (std::size_t q = 0; q < s.size(); ++q) {
        if (s[q] != '(') continue;
        std::size_t next = 0;
        auto group = Group(s, q, inner, next);
        if (!group) continue;
        return Match{RunBefore(s, q, IsNameOrDigit), *group, {}};
    }
    return std::nullopt;
}

// Splits at the first colon: "silver:500" gives "silver" and "500". The digits may be empty.
std::optional<Match> MatchColon(std::string_view s) {
    auto q = s.find(':');
    if (q == std::string_view::npos) return std::nullopt;
    auto end = RunEnd(s, q + 1, IsDigit);
    return Match{RunBefore(s, q, IsNameOrDigit), s.substr(q + 1, end - q - 1), {}};
}

// 2147483647 is accepted, while 2147483648 is out of range for int and gives none.
std::optional<int> ParseAmount(std::string_view digits) {
    int value = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

ResourceStringResult ParseResourceString(const Configurations& c, std::string_view text) {
    ResourceStringResult result;
    std::string s;
    s.reserve(text.size());
    // Builds a local copy that the matches below point into; the items therefore store strings of
    // their own.
    for (char ch : text)
        if (ch != ' ') s.push_back(ch);
    result.argument = s;

    auto badAmount = [&] {
        result.fault = ResourceStringFault::BadAmount;
        return result;
    };
    auto notFound = [&](std::string argument) {
        result.fault = ResourceStringFault::NotFound;
        result.argument = std::move(argument);
        return result;
    };

    // Must come first: MatchCall would also accept "ucard(3)(rare)" and drop the rarity. Once a
    // form matches, its outcome is final and no later form is tried.
    if (auto m = MatchTypeAmountRarity(s)) {
        auto amount = ParseAmount(m->second);
        if (!amount) return badAmount();
        // Adds one item for each fitting resource, all with the same amount.
        for (const auto& r : c.Resources)
            if (r.type == m->first && r.rarity == m->third) result.items.emplace_back(r.id, *amount);
        return result.items.empty() ? notFound(s) : result;
    }
    if (auto m = MatchCall(s, IsDigit)) {
        auto amount = ParseAmount(m->second);
        if (!amount) return badAmount();
        // An id takes precedence over a type of the same name.
        if (c.Resources_dic.contains(m->first)) {
            result.items.emplace_back(std::string(m->first), *amount);
            return result;
        }
        for (const auto& r : c.Resources)
            if (r.type == m->first) result.items.emplace_back(r.id, *amount);
        return result.items.empty() ? notFound("resources " + std::string(m->first)) : result;
    }
    // "gold()" never gets here: it matched the digit form above and ended as BadAmount.
    if (auto m = MatchCall(s, IsName)) {
        for (const auto& r : c.Resources)
            if (r.type == m->first && r.rarity == m->second) result.items.emplace_back(r.id, 1);
        return result.items.empty() ? notFound(s) : result;
    }
    if (auto m = MatchColon(s)) {
        // The id is checked before the amount, so an unknown id with a bad amount reports
        // NotFound.
        if (!c.Resources_dic.contains(m->first)) return notFound("resource " + std::string(m->first));
        auto amount = ParseAmount(m->second);
        if (!amount) return badAmount();
        result.items.emplace_back(std::string(m->first), *amount);
        return result;
    }
    // The whole text has to be an id; the amount is then 1.
    if (c.Resources_dic.contains(s)) {
        result.items.emplace_back(s, 1);
        return result;
    }
    result.fault = ResourceStringFault::Invalid;
    return result;
}
