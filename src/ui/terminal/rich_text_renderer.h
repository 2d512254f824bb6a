/** @file rich_text_renderer.h The markup of the game's texts, as a terminal can show it. */
#pragma once

#include <string>
#include <string_view>

/// How text reaches the player: a terminal shows bold, italics and colours; a file or a pipe
/// gets the bare words.
enum class TerminalStyle { Plain, Ansi };

/// The game's texts carry rich-text markup ("<color=#228822><b>...</b></color>", "<size=60%>",
/// "<uppercase>") for the UI that draws them. Known tags are taken out; bold, italic, underline,
/// strike-through and colour become escape sequences for a terminal; case tags change the
/// letters; the rest (size, font, sprite, spacing) has no terminal form and is dropped. A '<' that
/// opens no known tag is text ("{0} <", "x < 5"), as the UI shows it.
class RichTextRenderer {
public:
    static std::string Render(std::string_view text, TerminalStyle style);
    /// The style for a file descriptor: ANSI on a terminal that is not "dumb", else plain.
    static TerminalStyle StyleFor(int fileDescriptor);
};
