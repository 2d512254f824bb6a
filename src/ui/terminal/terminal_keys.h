/** @file terminal_keys.h Key presses read from a terminal in raw mode. */
#pragma once

#include <string_view>
#include <vector>

/// One key as a terminal sends it: a printable character or one of the keys that drive.
struct TerminalKey {
    enum class Kind { Character, Enter, Backspace, Escape, Left, Right, Up, Down, EndOfInput, Unknown };
    Kind kind = Kind::Unknown;
    char character = 0;  ///< for `Character`

    bool operator==(const TerminalKey&) const = default;
};

namespace TerminalKeys {

/// The keys of one read from the terminal. An escape that ends the read is the Escape key
/// (a terminal sends an arrow's whole sequence at once); other sequences (function keys, Delete,
/// Alt chords) and control characters are `Unknown`, for the caller to drop. Ctrl-D is the end
/// of input.
std::vector<TerminalKey> Decode(std::string_view bytes);
/// How much of the bytes read so far to decode now: all but an escape sequence still being sent.
std::size_t CompleteLength(std::string_view bytes);

}  // namespace TerminalKeys
