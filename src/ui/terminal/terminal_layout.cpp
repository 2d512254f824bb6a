/** @file terminal_layout.cpp Columns of buttons, shared lines, ellipses and the cut to the height. */
#include "ui/terminal/terminal_layout.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

constexpr const char* kEllipsis = "\u2026";
constexpr const char* kReset = "\x1b[0m";
constexpr int kGap = 2;       // between two columns
constexpr int kTextGap = 3;   // between two texts on one line
constexpr int kBadgeCells = 12;  // the longest text a button carries as its count

// An escape sequence from `at` (ESC [ ... final byte): its length, 0 for none.
std::size_t EscapeLength(std::string_view line, std::size_t at) {
    if (line[at] != '\x1b' || at + 1 >= line.size() || line[at + 1] != '[') return 0;
    std::size_t end = at + 2;
    while (end < line.size() && !(line[end] >= 0x40 && line[end] <= 0x7e)) ++end;
    return std::min(line.size(), end + 1) - at;
}

int IndentOf(const std::string& line) {
    const std::size_t at = line.find_first_not_of(' ');
    return at == std::string::npos ? 0 : static_cast<int>(at);
}

bool IsHeader(const std::string& line) {
    const std::string_view rest = std::string_view(line).substr(static_cast<std::size_t>(IndentOf(line)));
    return rest.starts_with("[screen] ") || rest.starts_with("[dialog] ") || rest.starts_with("[overlay] ");
}

// "[12] ..." or "[-] ...": a control's line.
bool IsControl(const std::string& line) {
    std::size_t at = static_cast<std::size_t>(IndentOf(line));
    if (at >= line.size() || line[at] != '[') return false;
    ++at;
    if (at < line.size() && line[at] == '-') return at + 1 < line.size() && line[at + 1] == ']';
    const std::size_t digits = at;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
    return at > digits && at < line.size() && line[at] == ']';
}

std::string Pad(const std::string& text, int cells) {
    return text + std::string(static_cast<std::size_t>(std::max(0, cells - TerminalLayout::Width(text))), ' ');
}

void Columns(const std::vector<std::string>& items, int indent, int columns, std::vector<std::string>& out) {
    int widest = 0;
    for (const std::string& item : items) widest = std::max(widest, TerminalLayout::Width(item));
    const int cell = widest + kGap;
    const int perLine = std::max(1, (columns - indent + kGap) / cell);
    const std::string margin(static_cast<std::size_t>(indent), ' ');
    for (std::size_t first = 0; first < items.size(); first += static_cast<std::size_t>(perLine)) {
        std::string line = margin;
        const std::size_t last = std::min(items.size(), first + static_cast<std::size_t>(perLine));
        for (std::size_t i = first; i < last; ++i) line += i + 1 < last ? Pad(items[i], cell) : items[i];
        out.push_back(TerminalLayout::Shorten(line, columns));
    }
}

void Shared(const std::vector<std::string>& items, int indent, int columns, std::vector<std::string>& out) {
    const std::string margin(static_cast<std::size_t>(indent), ' ');
    std::string line;
    for (const std::string& item : items) {
        if (!line.empty() && TerminalLayout::Width(line) + kTextGap + TerminalLayout::Width(item) <= columns) {
            line += std::string(kTextGap, ' ') + item;
            continue;
        }
        if (!line.empty()) out.push_back(TerminalLayout::Shorten(line, columns));
        line = margin + item;
    }
    if (!line.empty()) out.push_back(TerminalLayout::Shorten(line, columns));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

namespace TerminalLayout {

int Width(std::string_view line) {
    int cells = 0;
    for (std::size_t at = 0; at < line.size();) {
        if (const std::size_t escape = EscapeLength(line, at)) {
            at += escape;
            continue;
        }
        if ((static_cast<unsigned char>(line[at]) & 0xc0) != 0x80) ++cells;
        ++at;
    }
    return cells;
}

std::string Shorten(const std::string& line, int columns) {
    if (Width(line) <= columns) return line;
    std::string kept;
    bool styled = false;
    int cells = 0;
    for (std::size_t at = 0; at < line.size();) {
        if (const std::size_t escape = EscapeLength(line, at)) {
            kept.append(line, at, escape);
            styled = true;
            at += escape;
            continue;
        }
        const bool starts = (static_cast<unsigned char>(line[at]) & 0xc0) != 0x80;
        if (starts && cells == columns - 1) break;
        cells += starts;
        kept += line[at++];
    }
    kept += kEllipsis;
    if (styled) kept += kReset;
    return kept;
}

FittedView Fit(const std::string& rendered, TerminalSize size, int firstLine, int reserved,
               const std::vector<LineMark>& marks) {
    const int columns = std::max(20, size.columns);
    const std::vector<std::string> lines = Lines(rendered);
    const auto markOf = [&](std::size_t k) { return k < marks.size() ? marks[k] : LineMark{}; };
    // A line of no row goes with any, so a view without rows is laid out by indent alone.
    const auto sameRow = [&](std::size_t a, std::size_t b) {
        const int ra = markOf(a).row, rb = markOf(b).row;
        return ra == 0 || rb == 0 || ra == rb;
    };
    std::vector<std::string> laid;
    for (std::size_t i = 0; i < lines.size();) {
        const std::string& line = lines[i];
        if (line.find_first_not_of(' ') == std::string::npos || IsHeader(line) || markOf(i).kept) {
            laid.push_back(Shorten(line, columns));
            ++i;
            continue;
        }
        const int indent = IndentOf(line);
        const bool control = IsControl(line);
        const auto any = [&](std::size_t k) {
            return k < lines.size() && !IsHeader(lines[k]) && lines[k].find_first_not_of(' ') != std::string::npos &&
                   !markOf(k).kept && IndentOf(lines[k]) == indent;
        };
        const auto at = [&](std::size_t k, bool asControl) { return any(k) && IsControl(lines[k]) == asControl; };
        const auto own = [&](std::size_t k) { return lines[k].substr(static_cast<std::size_t>(indent)); };
        // A control with one short text of its row before the next control (a button's count)
        // keeps it as a badge, so a row of buttons goes on past it; not when that next control
        // heads texts of its own, which the texts after the row would then lose.
        const auto badge = [&](std::size_t k) {
            return at(k + 1, false) && sameRow(k, k + 1) && Width(lines[k + 1]) - indent <= kBadgeCells && at(k + 2, true);
        };
        const auto heads = [&](std::size_t k) { return at(k + 1, false) && sameRow(k, k + 1) && !badge(k); };
        std::vector<std::string> run;
        std::size_t lastControl = i;
        // Texts of two rows (two entries of a list) never share a line.
        const std::size_t first = i;
        for (; at(i, control) && (control || i == first || sameRow(i - 1, i)); ++i) {
            run.push_back(own(i));
            lastControl = i;
            if (control && badge(i) && !heads(i + 2)) {
                run.back() += std::string(kTextGap, ' ') + own(i + 1);
                ++i;
            }
        }
        const auto textFollows = [&] { return at(i, false) && sameRow(lastControl, i); };
        if (!control) {
            // Figures before their row's control (a tile's price, then its button) go on the
            // control's line, with the rest of the row, and never on a neighbour's.
            const int row = i > 0 ? markOf(i - 1).row : 0;
            std::size_t lead = run.size();
            if (row != 0 && at(i, true) && markOf(i).row == row)
                while (lead > 0 && markOf(i - (run.size() - lead) - 1).row == row) --lead;
            Shared(std::vector<std::string>(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(lead)), indent, columns, laid);
            if (lead < run.size()) {
                std::vector<std::string> whole(run.begin() + static_cast<std::ptrdiff_t>(lead), run.end());
                for (; any(i) && markOf(i).row == row; ++i) whole.push_back(own(i));
                Shared(whole, indent, columns, laid);
            }
        } else if (run.size() == 1 && textFollows()) {
            // A lone control and the texts under it (a panel's button and its figures) share a
            // line where they fit, so a hub of many small panels stays on one screen.
            for (; textFollows(); ++i) run.push_back(own(i));
            Shared(run, indent, columns, laid);
        } else {
            Columns(run, indent, columns, laid);
            // One text under a row of controls (a strip's count) ends the row's last line where it
            // fits; a run of texts keeps its own lines.
            const bool loneText = textFollows() && !at(i + 1, false);
            if (loneText) {
                const std::string text = own(i);
                if (Width(laid.back()) + kTextGap + Width(text) <= columns) {
                    laid.back() += std::string(kTextGap, ' ') + text;
                    ++i;
                }
            } else if (run.size() > 1 && textFollows() &&
                       laid.back() == std::string(static_cast<std::size_t>(indent), ' ') + run.back()) {
                // A row whose last line wrapped to one control (a panel's Claim) leaves it lone:
                // it takes the texts under it as a lone control does.
                std::vector<std::string> shared{run.back()};
                for (; textFollows(); ++i) shared.push_back(own(i));
                laid.pop_back();
                Shared(shared, indent, columns, laid);
            }
        }
    }

    FittedView fitted;
    fitted.totalLines = static_cast<int>(laid.size());
    const int room = std::max(2, size.rows - reserved);
    const bool cut = fitted.totalLines > room;
    fitted.shownLines = cut ? room - 1 : fitted.totalLines;
    int first = firstLine;
    if (first < 0) {
        // What opened last (a dialog over the hub) is what the player looks at: the page ends with
        // it, from its header when it is taller than the page. A header on the first page is not
        // enough, as the dialog's lines may still lie below the cut.
        first = 0;
        for (int i = fitted.totalLines; i-- > 0;)
            if (IsHeader(laid[static_cast<std::size_t>(i)])) {
                first = i;
                break;
            }
    }
    fitted.firstLine = cut ? std::clamp(first, 0, fitted.totalLines - fitted.shownLines) : 0;
    for (int i = fitted.firstLine; i < fitted.firstLine + fitted.shownLines; ++i)
        fitted.text += laid[static_cast<std::size_t>(i)] + '\n';
    if (cut) {
        const int last = fitted.firstLine + fitted.shownLines;
        std::string more = "-- lines " + std::to_string(fitted.firstLine + 1) + "-" + std::to_string(last) + " of " +
                           std::to_string(fitted.totalLines) + ": ";
        if (last < fitted.totalLines) more += "scroll for the rest";
        if (fitted.firstLine > 0) more += std::string(last < fitted.totalLines ? ", " : "") + "scroll up for the lines before";
        fitted.text += Shorten(more + " --", columns) + '\n';
    }
    return fitted;
}

}  // namespace TerminalLayout
