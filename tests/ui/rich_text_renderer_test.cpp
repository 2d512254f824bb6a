/** @file rich_text_renderer_test.cpp The game's markup as plain text and as terminal escapes. */
#include "ui/terminal/rich_text_renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Holds one markup string with the two outputs expected for it, and the tests check the renderer
// against a table of such rows. The first test renders each row twice, once per TerminalStyle, so
// a new rule needs only a new row with both outputs filled in. The last test covers the choice of
// style for a file descriptor.
struct Case {
    const char* markup;
    const char* plain;
    // Colours are numbers of the 256-colour palette, whose cube entries are 16 + 36r + 6g + b with
    // each part from 0 to 5. So #228822 becomes 0, 2, 0 and gives 28, while red becomes 5, 0, 0
    // and gives 196.
    const char* ansi;
};

// ESC[0;...m sets the whole look at once, ESC[0m ends it.
const Case kCases[] = {
    {"no markup at all", "no markup at all", "no markup at all"},
    {"Load config from <color=#228822><b>RESOURCES FOLDER</b></color>...", "Load config from RESOURCES FOLDER...",
     "Load config from \x1b[0;1;38;5;28mRESOURCES FOLDER\x1b[0m..."},
    {"price <color=#FFFFFFFF>500</color>", "price 500", "price \x1b[0;38;5;231m500\x1b[0m"},
    {"<color=red>a<color=#00f>b</color>c</color>d", "abcd",
     "\x1b[0;38;5;196ma\x1b[0;38;5;21mb\x1b[0;38;5;196mc\x1b[0md"},
    {"<b><i>\"x\"</i></b> and <u>u</u><s>s</s>", "\"x\" and us",
     "\x1b[0;1;3m\"x\"\x1b[0m and \x1b[0;4mu\x1b[0;9ms\x1b[0m"},
    {"<B>upper-case tag names</B>", "upper-case tag names", "\x1b[0;1mupper-case tag names\x1b[0m"},
    {"<b>never closed", "never closed", "\x1b[0;1mnever closed\x1b[0m"},
    {"</b>stray end tags</color>", "stray end tags", "stray end tags"},
    {"<b><b>twice</b> still bold</b>", "twice still bold", "\x1b[0;1mtwice still bold\x1b[0m"},
    {"<b>two\nlines</b>", "two\nlines", "\x1b[0;1mtwo\x1b[0m\n\x1b[0;1mlines\x1b[0m"},
    {"\n<size=60%><color=white>small</color></size>", "\nsmall", "\n\x1b[0;38;5;231msmall\x1b[0m"},
    {"<color=#zz>unreadable colour</color>", "unreadable colour", "unreadable colour"},
    {"<color=\"yellow\">quoted</color>", "quoted", "\x1b[0;38;5;226mquoted\x1b[0m"},
    {"+<lowercase>In 2 DAYS</lowercase> <uppercase>go</uppercase>", "+in 2 days GO", "+in 2 days GO"},
    {"a<br>b<sprite=3>c", "a\nbc", "a\nbc"},
    {"<noparse><b>as typed</b></noparse>!", "<b>as typed</b>!", "<b>as typed</b>!"},
    // A '<' that opens no known tag is text.
    {"{0} < and < {1}", "{0} < and < {1}", "{0} < and < {1}"},
    {"x < 5 and y > 3", "x < 5 and y > 3", "x < 5 and y > 3"},
    {"<unknown>kept</unknown>", "<unknown>kept</unknown>", "<unknown>kept</unknown>"},
    {"<b", "<b", "<b"},
    {"", "", ""},
};

// EXPECT keeps the loop going after a mismatch, and the markup printed with it tells which row
// failed.
TEST(RichTextRendererTest, RendersEachCaseForAFileAndForATerminal) {
    for (const Case& c : kCases) {
        EXPECT_EQ(RichTextRenderer::Render(c.markup, TerminalStyle::Plain), c.plain) << c.markup;
        EXPECT_EQ(RichTextRenderer::Render(c.markup, TerminalStyle::Ansi), c.ansi) << c.markup;
    }
}

// The assertion on pipe() comes first because the descriptors hold no usable values if it fails.
TEST(RichTextRendererTest, APipeIsNoTerminal) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    EXPECT_EQ(RichTextRenderer::StyleFor(ends[1]), TerminalStyle::Plain);
    close(ends[0]);
    close(ends[1]);
}

}  // namespace
