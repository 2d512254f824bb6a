/** @file terminal_layout_test.cpp Views laid out to a terminal's size. */
#include "ui/terminal/terminal_layout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits at newlines. A newline at the very end adds no empty line, so the number of lines here
// can be compared with the number of rows on the terminal.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A view as it looks before layout: the header at the left edge, then two texts and the numbered
// buttons, each on its own line and indented by four. Hub(200) is therefore 203 lines long, far
// more than a terminal shows even once the buttons are in columns.
std::string Hub(int buttons) {
    std::string text = "[screen] Map\n    Hatch GT\n    Level 3\n";
    for (int i = 1; i <= buttons; ++i) text += "    [" + std::to_string(i) + "] Button number " + std::to_string(i) + "\n";
    return text;
}

TEST(TerminalLayoutTest, WidthCountsCellsNotEscapesOrBytes) {
    const struct {
        std::string line;
        int cells;
    } cases[] = {
        {"", 0}, {"Race", 4}, {"\x1b[1mRace\x1b[0m", 4}, {"\u2190/\u2192 steer", 9}, {"\x1b[38;2;255;0;0m\u2026", 1},
    };
    // Each arrow is three bytes of UTF-8 but one cell, so the two arrows, the slash, the space and
    // "steer" make 9. Colour and bold codes take no cells.
    for (const auto& c : cases) EXPECT_EQ(TerminalLayout::Width(c.line), c.cells) << c.line;
}

TEST(TerminalLayoutTest, ALongLineEndsInAnEllipsisAtTheWidthAndStyleIsReset) {
    EXPECT_EQ(TerminalLayout::Shorten("Garage", 6), "Garage");
    // The ellipsis counts towards the width: "Garage " is 7 cells and the ellipsis is the eighth.
    // "Garage" in 6 cells fits exactly and is left whole.
    EXPECT_EQ(TerminalLayout::Shorten("Garage and more", 8), "Garage \u2026");
    EXPECT_EQ(TerminalLayout::Width(TerminalLayout::Shorten("Garage and more", 8)), 8);
    const std::string styled = TerminalLayout::Shorten("\x1b[1mGarage and more\x1b[0m", 8);
    EXPECT_EQ(TerminalLayout::Width(styled), 8);
    // The cut drops the reset that ended the line, so one has to follow the ellipsis or the style
    // would run on into later output.
    EXPECT_TRUE(styled.ends_with("\u2026\x1b[0m")) << "a cut never leaves the terminal bold";
}

TEST(TerminalLayoutTest, ButtonsGoInColumnsAndTextsShareALineWithinTheWidth) {
    // The arguments after the text are the columns and rows, the first line to show and the rows
    // to keep free. "[1] Button number 1" is 19 cells and the gap 2, so after the indent of 4 five
    // buttons end at cell 107, while a sixth would end at 128 and has to wrap.
    const FittedView fitted = TerminalLayout::Fit(Hub(9), {120, 40}, 0, 2);
    const auto lines = LinesOf(fitted.text);
    ASSERT_EQ(lines.size(), 4u) << fitted.text;
    EXPECT_EQ(lines[0], "[screen] Map");
    EXPECT_EQ(lines[1], "    Hatch GT   Level 3");
    EXPECT_TRUE(lines[2].starts_with("    [1] Button number 1  [2]")) << lines[2];
    EXPECT_TRUE(lines[2].ends_with("[5] Button number 5")) << "five columns of 21 cells in 120";
    EXPECT_TRUE(lines[3].starts_with("    [6] Button number 6")) << lines[3];
    for (const auto& line : lines) EXPECT_LE(TerminalLayout::Width(line), 120) << line;
    EXPECT_EQ(fitted.totalLines, 4);
}

TEST(TerminalLayoutTest, AViewTooTallShowsItsTopAndHowToSeeTheRest) {
    const FittedView top = TerminalLayout::Fit(Hub(200), {80, 24}, 0, 2);
    const auto lines = LinesOf(top.text);
    // The hint counts as one of the 22 lines, which leaves 21 for the view itself.
    ASSERT_EQ(lines.size(), 22u) << "24 rows less the two reserved";
    EXPECT_EQ(lines[0], "[screen] Map");
    EXPECT_NE(lines.back().find("scroll for the rest"), std::string::npos) << lines.back();
    EXPECT_EQ(lines.back().find("scroll up"), std::string::npos) << "nothing lies above the top";

    const FittedView next = TerminalLayout::Fit(Hub(200), {80, 24}, top.shownLines, 2);
    EXPECT_EQ(next.firstLine, 21);
    EXPECT_NE(LinesOf(next.text).back().find("scroll up for the lines before"), std::string::npos);

    // A first line past the end is pulled back so that the last page is full, rather than giving
    // an empty view.
    const FittedView beyond = TerminalLayout::Fit(Hub(200), {80, 24}, 10000, 2);
    EXPECT_EQ(beyond.firstLine + beyond.shownLines, beyond.totalLines) << "the last page ends at the last line";
    EXPECT_EQ(LinesOf(beyond.text).back().find("scroll for the rest"), std::string::npos);
}

TEST(TerminalLayoutTest, UnscrolledADialogBelowTheCutIsShownFromItsHeader) {
    const std::string text = Hub(200) + "  [dialog] ExitDialog\n      Leave the game?\n      [201] Yes\n";
    // A first line of -1 means that nobody has scrolled, which lets Fit choose where to start; 0
    // asks for the top. With a dialog it moves down far enough to show it, and without one it
    // gives 0, as checked below.
    const FittedView fitted = TerminalLayout::Fit(text, {80, 24}, -1, 2);
    EXPECT_NE(fitted.text.find("  [dialog] ExitDialog\n      Leave the game?\n      [201] Yes\n"), std::string::npos)
        << fitted.text;
    EXPECT_NE(fitted.text.find("scroll up for the lines before"), std::string::npos);
    EXPECT_EQ(TerminalLayout::Fit(Hub(200), {80, 24}, -1, 2).firstLine, 0) << "a screen alone shows its top";

    // The header on the first page, the dialog's buttons below the cut: the page ends with them.
    std::string low = "[screen] Map\n";
    for (int i = 1; i <= 20; ++i) low += "    Line " + std::to_string(i) + "\n";
    low += "  [dialog] UserProfile\n      NewPlayer\n      [1] Settings\n      [2] Close\n";
    const FittedView tail = TerminalLayout::Fit(low, {80, 24}, -1, 2);
    EXPECT_EQ(tail.firstLine + tail.shownLines, tail.totalLines) << tail.text;
    // The dialog's two buttons share a line, so its four lines of text become three.
    EXPECT_NE(tail.text.find("  [dialog] UserProfile\n      NewPlayer\n      [1] Settings  [2] Close\n"), std::string::npos)
        << tail.text;
}

TEST(TerminalLayoutTest, SectionsAndIndentsAreNotMerged) {
    // The screen's lines are indented by four and the dialog's by six, so a merge across the
    // header would show as a wrong indent. "Paused" also stays apart from the buttons below it,
    // since two buttons form a row of their own.
    const std::string text = "[screen] Map\n    Hatch GT\n  [dialog] Pause\n      Paused\n      [1] Resume\n      [2] Leave\n";
    const auto lines = LinesOf(TerminalLayout::Fit(text, {120, 40}, 0, 2).text);
    EXPECT_EQ(lines, (std::vector<std::string>{"[screen] Map", "    Hatch GT", "  [dialog] Pause", "      Paused",
                                               "      [1] Resume  [2] Leave"}));
}

TEST(TerminalLayoutTest, ALoneButtonSharesALineWithTheFiguresUnderItARowOnlyWithOneText) {
    // A control shown as "[--]" has no number to press and is laid out like a text, as a figure of
    // the button above it.
    const std::string text =
        "[screen] Map\n    [1] Silver crate\n    [--] 0%\n    0/10\n    [2] Tournaments\n    1\n"
        "    [3] Garage\n    [4] Free ride\n    Season 40\n    [5] Cards\n    [6] Market\n    Market 2\n    Cups 0\n";
    const auto lines = LinesOf(TerminalLayout::Fit(text, {120, 40}, 0, 2).text);
    // Silver crate has two figures, so it takes a line to itself. Tournaments has one, so its row
    // goes on. The columns in that row are as wide as the longest cell, "[4] Free ride   Season
    // 40" with 25, plus a gap of 2, which is why Garage starts 27 cells after Tournaments.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[screen] Map", "    [1] Silver crate   [--] 0%   0/10",
                         "    [2] Tournaments   1        [3] Garage                 [4] Free ride   Season 40  [5] Cards",
                         "    [6] Market   Market 2   Cups 0"}))
        << "a short text between two buttons is the first one's count, and the row goes on past it";
    // Championship has two figures, "1" and "11:02:36", so it must start a line, and that ends the
    // Tournaments row after its count. The long text after Cards ends its row as well, which puts
    // Market on a new line.
    const std::string heads = "[screen] Map\n    [1] Racing tour\n    [2] Tournaments\n    1\n    [3] Championship\n"
                              "    1\n    11:02:36\n    [4] Garage\n    [5] Cards\n    Your cards and the cards you may still win\n"
                              "    [6] Market\n";
    EXPECT_EQ(LinesOf(TerminalLayout::Fit(heads, {120, 40}, 0, 2).text),
              (std::vector<std::string>{"[screen] Map", "    [1] Racing tour  [2] Tournaments   1",
                                        "    [3] Championship   1   11:02:36",
                                        "    [4] Garage  [5] Cards   Your cards and the cards you may still win",
                                        "    [6] Market"}))
        << "a count ends its row when the next button heads figures of its own; a long text is no count";
    // Five of these buttons fill a line of 120, as in the columns test, so Claim wraps and is
    // alone there. Its two figures can then join it.
    const std::string wrapped = "[screen] Map\n    [1] Button number 1\n    [2] Button number 2\n    [3] Button number 3\n"
                                "    [4] Button number 4\n    [5] Button number 5\n    [6] Claim\n    [--] 0%\n    0/10\n";
    EXPECT_EQ(LinesOf(TerminalLayout::Fit(wrapped, {120, 40}, 0, 2).text).back(), "    [6] Claim   [--] 0%   0/10")
        << "a row's last line left with one control is a lone control";
    // In 24 cells the button line takes 20, and adding the first figure would need 30. The two
    // figures together take 18 and so share the next line.
    const auto narrow = LinesOf(TerminalLayout::Fit(text, {24, 40}, 0, 2).text);
    EXPECT_EQ(narrow[1], "    [1] Silver crate") << "what does not fit goes on the next line";
    EXPECT_EQ(narrow[2], "    [--] 0%   0/10");
}

TEST(TerminalLayoutTest, ThePicturesLinesStandOneUnderAnotherAtEveryWidth) {
    // The race's road: four lanes of one text and the map's line, with the speed under them.
    std::string text = "[screen] Race\n";
    // There must be one mark per line of the text, in the same order. This first one, left at its
    // defaults, belongs to the header.
    std::vector<LineMark> marks(1);
    for (int lane = 1; lane <= 4; ++lane) {
        text += "    lane " + std::to_string(lane) + " |" + std::string(24, '.') + "|\n";
        marks.push_back({0, true});
    }
    text += "    map    |----P-----|\n    120 km/h\n    Place 2\n";
    marks.push_back({0, true});
    // Adds default marks for the two plain texts at the end, which brings the marks to 8 for the 8
    // lines.
    marks.resize(marks.size() + 2);
    // A lane is 37 cells with its indent, so two would fit side by side even in 80 columns. Only
    // the picture mark keeps them apart, and the wider sizes leave room for still more.
    for (const int columns : {80, 120, 160, 200}) {
        const auto lines = LinesOf(TerminalLayout::Fit(text, {columns, 40}, 0, 2, marks).text);
        // The header, four lanes, the map and one shared line of texts make 7. The test stops here
        // on another count, because the checks below index into the lines.
        ASSERT_EQ(lines.size(), 7u) << columns << " columns:\n" << TerminalLayout::Fit(text, {columns, 40}, 0, 2, marks).text;
        for (int lane = 1; lane <= 4; ++lane)
            EXPECT_EQ(lines[static_cast<std::size_t>(lane)], "    lane " + std::to_string(lane) + " |" + std::string(24, '.') + "|")
                << columns << " columns";
        EXPECT_EQ(lines[5], "    map    |----P-----|") << columns << " columns";
        EXPECT_EQ(lines[6], "    120 km/h   Place 2") << "texts that are no picture still share a line";
    }
}

TEST(TerminalLayoutTest, FiguresGoBesideTheButtonOfTheirOwnRowOnly) {
    // Silver packs: each tile's figures come before its button.
    const std::string packs = "[dialog] Market\n    Silver\n    1000\n    10\n    [1] Pack 1\n    5500\n    50\n    [2] Pack 2\n"
                              "    12000\n    100\n    [3] Pack 3\n    [4] Free silver\n";
    // The number in a mark is the row its line belongs to, and lines with the same number are kept
    // together. "1000", "10" and "[1] Pack 1" are all row 2, so the figures go before their
    // button, while "Silver" is row 1 and stays alone.
    const std::vector<LineMark> packRows = {{}, {1}, {2}, {2}, {2}, {3}, {3}, {3}, {4}, {4}, {4}, {5}};
    EXPECT_EQ(LinesOf(TerminalLayout::Fit(packs, {120, 40}, 0, 2, packRows).text),
              (std::vector<std::string>{"[dialog] Market", "    Silver", "    1000   10   [1] Pack 1", "    5500   50   [2] Pack 2",
                                        "    12000   100   [3] Pack 3", "    [4] Free silver"}));
    // Missions: each row's button comes after its figures, and the next row's must not join it.
    const std::string missions = "[dialog] CrateMissions\n    Finish 5 races\n    2/5\n    [1] Start\n    Win 3 races\n    0/3\n"
                                 "    [2] Obtain\n";
    // "[1] Start" is row 1 and "Win 3 races" is row 2. Without the marks that text would follow a
    // button directly and could be taken for its figure.
    const std::vector<LineMark> missionRows = {{}, {1}, {1}, {1}, {2}, {2}, {2}};
    EXPECT_EQ(LinesOf(TerminalLayout::Fit(missions, {120, 40}, 0, 2, missionRows).text),
              (std::vector<std::string>{"[dialog] CrateMissions", "    Finish 5 races   2/5   [1] Start",
                                        "    Win 3 races   0/3   [2] Obtain"}));
    // A button whose figures follow it takes those of its row, never the next row's.
    const std::string after = "[screen] Map\n    [1] Claim\n    0/10\n    Level 3\n    300 xp\n";
    // A lone button takes the texts after it, as Market does in the test without rows. The change
    // from row 1 to row 2 stops that after "0/10", and the two texts left share a line of their
    // own.
    const std::vector<LineMark> afterRows = {{}, {1}, {1}, {2}, {2}};
    EXPECT_EQ(LinesOf(TerminalLayout::Fit(after, {120, 40}, 0, 2, afterRows).text),
              (std::vector<std::string>{"[screen] Map", "    [1] Claim   0/10", "    Level 3   300 xp"}));
    // A list's entries with no button: each starts a line of its own.
    const std::string steps = "[dialog] LevelPathToGlory\n    level 1 \u00b7 xp 300\n    0%\n    level 2 \u00b7 xp 720\n    0%\n";
    // Texts with no row join up when they fit, as the speed and place do under the road. Here the
    // change of row number alone breaks the line between one level and the next.
    const std::vector<LineMark> stepRows = {{}, {1}, {1}, {2}, {2}};
    EXPECT_EQ(LinesOf(TerminalLayout::Fit(steps, {120, 40}, 0, 2, stepRows).text),
              (std::vector<std::string>{"[dialog] LevelPathToGlory", "    level 1 \u00b7 xp 300   0%", "    level 2 \u00b7 xp 720   0%"}));
}

}  // namespace
