/** @file terminal_layout.h A drawn view laid out to fit a terminal's width and height. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A terminal's size in character cells.
struct TerminalSize {
    int columns = 80;
    int rows = 24;
    bool operator==(const TerminalSize&) const = default;
};

/// The part of a view that fits, from a first line on.
struct FittedView {
    std::string text;
    int firstLine = 0;   ///< of the laid-out lines, from 0
    int shownLines = 0;
    int totalLines = 0;  ///< laid out, before the cut
};

/// What the view knows of a line that its text does not say.
struct LineMark {
    /// Lines of one row (a list's entry, a tile with its button) share the number; 0 for a line
    /// of no row, which may go with any.
    int row = 0;
    bool kept = false;  ///< a line of a picture (a text of many lines): never shares a line
};

namespace TerminalLayout {

/// Cells a rendered line takes: escape sequences take none, a UTF-8 character one.
int Width(std::string_view line);
/// The line cut to `columns` cells, its end an ellipsis; one that fits is kept as it is.
std::string Shorten(const std::string& line, int columns);

/// Lays out rendered lines for a terminal of the size: runs of control lines ("[3] Garage") of
/// one indent go in columns as the width allows (a short text between two of them goes with the
/// first, as its count), runs of text lines of one indent share a line where they fit, and a
/// line still too long is shortened. When the lines and `reserved` rows do not fit, those from
/// `firstLine` on that do are kept, and a last line says how to see the rest; `firstLine` is
/// clamped to the laid-out lines. A negative `firstLine` starts at the top of a view that is one
/// section; in a cut view with more, the page ends with the last section (a dialog over the
/// hub), from its header when the section is taller than the page. `marks` go with the lines in
/// order: a text goes on a control's line only when both are of one row, a row's texts before
/// its control share its line, and a kept line stands alone.
FittedView Fit(const std::string& rendered, TerminalSize size, int firstLine, int reserved,
               const std::vector<LineMark>& marks = {});

}  // namespace TerminalLayout
