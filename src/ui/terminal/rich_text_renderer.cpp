/** @file rich_text_renderer.cpp Rich-text tags to plain text or ANSI escape sequences. */
#include "ui/terminal/rich_text_renderer.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Turns rich-text markup into plain text or text with ANSI escapes in one pass. Renderer reads
// from left to right: style tags only change its counters and stacks, while visible characters go
// through Put, which writes an escape just when the wanted look differs from the one last written.
// Colours go through ParseColor and Palette256 before they reach their stack. A tag that is not
// known stays in the text as typed.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Tags with no terminal form: taken out with their values.
constexpr std::array kDroppedTags = {"align", "alpha",  "cspace", "font",  "gradient", "indent", "line-height",
                                     "link",  "margin", "mark",   "material", "mspace", "nobr",  "pos",
                                     "rotate", "smallcaps", "space", "sprite", "style", "sub", "sup",
                                     "voffset", "width", "size"};

// Names are compared after Lower, so an entry written with a capital would never match.
constexpr std::array<std::pair<const char*, Rgb>, 9> kNamedColors{{{"black", {0, 0, 0}},
                                                                   {"blue", {0, 0, 255}},
                                                                   {"green", {0, 128, 0}},
                                                                   {"grey", {128, 128, 128}},
                                                                   {"orange", {255, 128, 0}},
                                                                   {"purple", {160, 32, 240}},
                                                                   {"red", {255, 0, 0}},
                                                                   {"white", {255, 255, 255}},
                                                                   {"yellow", {255, 255, 0}}}};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; alpha does not show in a terminal.
std::optional<Rgb> ParseColor(std::string_view value) {
    // Quotes come off only as a matching pair; the size test keeps a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        const std::string name = Lower(value);
        for (const auto& [known, rgb] : kNamedColors)
            if (name == known) return rgb;
        return std::nullopt;
    }
    value.remove_prefix(1);
    // Checked up front, so the -1 of HexDigit never enters the sums below.
    for (char c : value)
        if (HexDigit(c) < 0) return std::nullopt;
    auto at = [&](std::size_t i, bool single) {
        // Times 17 doubles a single digit: "8" becomes 8 * 17 = 136, the same as "88", and "f"
        // becomes 255.
        return single ? HexDigit(value[i]) * 17 : HexDigit(value[i]) * 16 + HexDigit(value[i + 1]);
    };
    if (value.size() == 3 || value.size() == 4) return Rgb{at(0, true), at(1, true), at(2, true)};
    if (value.size() == 6 || value.size() == 8) return Rgb{at(0, false), at(2, false), at(4, false)};
    return std::nullopt;
}

// The nearest of the 256-colour palette's cube and grey ramp, which every colour terminal has.
int Palette256(const Rgb& c) {
    constexpr std::array<int, 6> kLevels{0, 95, 135, 175, 215, 255};
    auto nearestLevel = [&](int v) {
        int best = 0;
        // The strict comparison gives a tie to the lower level: 115 lies 20 from both 95 and 135
        // and takes 95.
        for (int i = 1; i < 6; ++i)
            if (std::abs(kLevels[i] - v) < std::abs(kLevels[best] - v)) best = i;
        return best;
    };
    auto distance = [](const Rgb& a, const Rgb& b) {
        return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
    };
    const int r = nearestLevel(c.r), g = nearestLevel(c.g), b = nearestLevel(c.b);
    const Rgb cube{kLevels[r], kLevels[g], kLevels[b]};
    // The ramp runs 8, 18, ... 238, and subtracting 3 rounds to the nearest step. An average of
    // 128 gives step 12, level 128; the clamp holds white at step 23.
    const int greyStep = std::clamp(((c.r + c.g + c.b) / 3 - 3) / 10, 0, 23);
    const int greyLevel = 8 + greyStep * 10;
    if (distance(c, {greyLevel, greyLevel, greyLevel}) < distance(c, cube)) return 232 + greyStep;
    // Orange (255, 128, 0) takes levels 5, 2 and 0, so 16 + 180 + 12 = 208. Grey (128, 128, 128)
    // never gets here: the ramp hits it exactly and returns 244.
    return 16 + 36 * r + 6 * g + b;
}

enum class Case { Keep, Lower, Upper };

// The style of one character. Equality over all fields decides whether a new escape is due, so a
// field added here is compared too, but Apply must also learn to write it.
struct Look {
    bool bold = false, italic = false, underline = false, strike = false;
    std::optional<int> color;  // a palette index

    bool operator==(const Look&) const = default;
    bool Plain() const { return *this == Look{}; }
};

class Renderer {
public:
    explicit Renderer(TerminalStyle style) : ansi_(style == TerminalStyle::Ansi) {}

    // Good for one text per object: the output is moved out at the end, and counters and stacks
    // are not cleared.
    std::string Run(std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] == '<') {
                std::size_t end = text.find('>', i + 1);
                // A "<" with no ">" after it, or before an unknown tag, falls through to Put, so
                // "a < b" survives.
                if (end != std::string_view::npos && Tag(text.substr(i + 1, end - i - 1), text, end)) {
                    i = end + 1;
                    continue;
                }
            }
            Put(text[i++]);
        }
        // Ends a style still open at the end of the text, so it does not run into what is printed
        // next.
        if (ansi_ && !applied_.Plain()) out_ += "\x1b[0m";
        return std::move(out_);
    }

private:
    // False when the text between '<' and '>' is no known tag; `end` moves past a noparse block.
    bool Tag(std::string_view tag, std::string_view text, std::size_t& end) {
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing) tag.remove_prefix(1);
        const std::size_t nameEnd = std::min(tag.find_first_of("= "), tag.size());
        const std::string name = Lower(tag.substr(0, nameEnd));
        std::string_view value = nameEnd < tag.size() ? tag.substr(nameEnd + 1) : std::string_view();
        // An end tag carries no value: "</b x>" is left in the text.
        if (closing && nameEnd != tag.size()) return false;

        auto count = [&](int& depth) {
            // Counting lets tags nest: in "<b><b>x</b>y</b>" the y is still bold. A stray end tag
            // stops at 0 and so cannot cancel a later start tag.
            depth = closing ? std::max(0, depth - 1) : depth + 1;
            return true;
        };
        if (name == "b") return count(bold_);
        if (name == "i") return count(italic_);
        if (name == "u") return count(underline_);
        if (name == "s") return count(strike_);
        if (name == "color") {
            if (closing) {
                if (!colors_.empty()) colors_.pop_back();
            } else {
                const auto rgb = ParseColor(value);
                // An unreadable colour keeps the one around it until its own end tag.
                colors_.push_back(rgb ? std::optional<int>(Palette256(*rgb)) : (colors_.empty() ? std::nullopt : colors_.back()));
            }
            return true;
        }
        if (name == "lowercase" || name == "uppercase" || name == "allcaps") {
            if (closing) {
                if (!cases_.empty()) cases_.pop_back();
            } else {
                cases_.push_back(name == "lowercase" ? Case::Lower : Case::Upper);
            }
            return true;
        }
        if (name == "br" && !closing) {
            Put('\n');
            return true;
        }
        if (name == "noparse" && !closing) {
            // Lower changes bytes one for one, so a position found in the copy holds in `text`.
            const std::size_t close = Lower(text).find("</noparse>", end + 1);
            const std::size_t stop = close == std::string::npos ? text.size() : close;
            // Tags in the block come out as typed, but through Put, so the surrounding style and
            // case still apply.
            for (std::size_t i = end + 1; i < stop; ++i) Put(text[i]);
            // Must rest on the last character used, because Run goes on at `end + 1`. A block
            // without an end tag takes the rest of the text.
            end = close == std::string::npos ? text.size() - 1 : close + std::string_view("</noparse>").size() - 1;
            return true;
        }
        // A stray end tag is swallowed.
        if (name == "noparse") return true;
        return std::find(kDroppedTags.begin(), kDroppedTags.end(), name) != kDroppedTags.end();
    }

    void Put(char c) {
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters and would be damaged if changed
        // singly. The innermost case tag wins.
        if (!cases_.empty() && static_cast<unsigned char>(c) < 0x80) {
            if (cases_.back() == Case::Upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (cases_.back() == Case::Lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (ansi_) {
            // Worked out per character and not per tag, so "<b></b>" with nothing inside writes no
            // escape.
            const Look wanted{bold_ > 0, italic_ > 0, underline_ > 0, strike_ > 0,
                              colors_.empty() ? std::nullopt : colors_.back()};
            // A style ends at each line's end, so a line printed alone or after a prefix looks the same.
            if (c == '\n' && !applied_.Plain()) {
                out_ += "\x1b[0m";
                applied_ = {};
            } else if (c != '\n' && applied_ != wanted) {
                Apply(wanted);
            }
        }
        out_ += c;
    }

    void Apply(const Look& look) {
        // The leading 0 clears the earlier style, so attributes that ended need no codes of their
        // own. Bold red comes out as "0;1;38;5;196".
        std::string codes = "0";
        if (look.bold) codes += ";1";
        if (look.italic) codes += ";3";
        if (look.underline) codes += ";4";
        if (look.strike) codes += ";9";
        if (look.color) codes += ";38;5;" + std::to_string(*look.color);
        out_ += "\x1b[" + codes + "m";
        applied_ = look;
    }

    bool ansi_;
    std::string out_;
    int bold_ = 0, italic_ = 0, underline_ = 0, strike_ = 0;
    // What the terminal was last told, as against what the tags ask for; it stays plain when
    // `ansi_` is false.
    Look applied_;
    // An empty entry means the terminal's own colour, as when an unreadable colour has none around
    // it.
    std::vector<std::optional<int>> colors_;
    std::vector<Case> cases_;
};

}  // namespace

std::string RichTextRenderer::Render(std::string_view text, TerminalStyle style) {
    return Renderer(style).Run(text);
}

TerminalStyle RichTextRenderer::StyleFor(int fileDescriptor) {
    const char* term = std::getenv("TERM");
    // Output sent to a file or a pipe gets no escapes. An unset TERM on a real terminal still
    // counts as Ansi.
    if (!isatty(fileDescriptor) || (term && std::string_view(term) == "dumb")) return TerminalStyle::Plain;
    return TerminalStyle::Ansi;
}
