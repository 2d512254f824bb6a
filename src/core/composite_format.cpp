/** @file composite_format.cpp Parsing of the placeholders. */
#include "core/composite_format.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace {

// Fills placeholders in one pass from left to right, copying plain characters and turning doubled
// braces into single ones. A placeholder is cut at its closing brace, stripped of its format part,
// split at the comma into index and alignment, and replaced by the padded argument. ParseNumber
// reads both numbers, allowing blanks around them but nothing else. Any malformed piece fails the
// whole call, and the text built so far is dropped.
bool ParseNumber(std::string_view text, long& out) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<std::string> CompositeFormat(std::string_view format, const std::vector<std::string>& arguments) {
    // Keeps padding of a hostile alignment from eating memory.
    constexpr long kMaxAlignment = 1 << 16;
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 >= format.size() || format[i + 1] != '}') return std::nullopt;
            out += '}';
            // Skips the second brace of the pair; the loop's own increment passes the first.
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view inside = format.substr(i + 1, close - i - 1);
        if (inside.find('{') != std::string_view::npos) return std::nullopt;
        // Without a colon, find gives npos and substr keeps everything. Cutting the format part
        // before looking for a comma means "{0:a,b}" has no alignment.
        inside = inside.substr(0, inside.find(':'));
        std::string_view alignText;
        if (const auto comma = inside.find(','); comma != std::string_view::npos) {
            alignText = inside.substr(comma + 1);
            inside = inside.substr(0, comma);
        }
        long index = 0;
        // The first character must be a digit, although ParseNumber alone would take a blank or a
        // minus: "{0 }" is accepted, "{ 0}" and "{-1}" are not.
        if (inside.empty() || !std::isdigit(static_cast<unsigned char>(inside.front())) || !ParseNumber(inside, index) ||
            index < 0 || static_cast<std::size_t>(index) >= arguments.size())
            return std::nullopt;
        long alignment = 0;
        if (!alignText.empty() && (!ParseNumber(alignText, alignment) || std::labs(alignment) > kMaxAlignment))
            return std::nullopt;
        const std::string& argument = arguments[static_cast<std::size_t>(index)];
        const std::size_t width = static_cast<std::size_t>(std::labs(alignment));
        // For "abc", "{0,5}" gives two blanks and then the text, "{0,-5}" the text and then two
        // blanks. The comparison comes first because the unsigned subtraction would wrap for
        // longer arguments. Width is counted in bytes.
        const std::size_t pad = width > argument.size() ? width - argument.size() : 0;
        if (alignment > 0) out.append(pad, ' ');
        out += argument;
        if (alignment < 0) out.append(pad, ' ');
        i = close;
    }
    return out;
}
