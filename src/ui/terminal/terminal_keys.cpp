/** @file terminal_keys.cpp Turning a terminal's bytes into keys. */
#include "ui/terminal/terminal_keys.h"

namespace TerminalKeys {
namespace {

using Kind = TerminalKey::Kind;

constexpr char kEscape = '\x1b';

// Digits and ';' lie below '@', so parameters never end a sequence. '[' itself lies inside the
// range, so a scan has to start after the introducer.
bool Final(char c) { return c >= '@' && c <= '~'; }

Kind Arrow(char c) {
    switch (c) {
        case 'A': return Kind::Up;
        case 'B': return Kind::Down;
        case 'C': return Kind::Right;
        case 'D': return Kind::Left;
        default: return Kind::Unknown;
    }
}

// The length of the sequence after an escape at `at`, and its key.
std::size_t Sequence(std::string_view bytes, std::size_t at, Kind& kind) {
    // The returned length counts the escape itself and is at least 1, which keeps Decode's loop
    // moving.
    const std::size_t start = at + 1;
    if (start >= bytes.size()) {
        kind = Kind::Escape;
        return 1;
    }
    const char introducer = bytes[start];
    if (introducer == '[') {
        // CSI: parameters, then one final byte; an arrow with modifiers ("1;5C") is still an arrow.
        std::size_t end = start + 1;
        while (end < bytes.size() && !Final(bytes[end])) ++end;
        // No final byte came: the rest is swallowed as one Unknown key, so its parameters are not
        // taken for typed characters.
        if (end >= bytes.size()) {
            kind = Kind::Unknown;
            return bytes.size() - at;
        }
        kind = Arrow(bytes[end]);
        // For ESC [ 1 ; 5 C at 0, the final byte is at 5, so the length is 6 and the key is Right.
        return end + 1 - at;
    }
    if (introducer == 'O' && start + 1 < bytes.size()) {
        // The arrows in the terminal's application mode.
        kind = Arrow(bytes[start + 1]);
        return 3;
    }
    // Only the first escape is consumed, as the second may begin a sequence: ESC ESC [ A decodes
    // to Escape, then Up.
    if (introducer == kEscape) {
        kind = Kind::Escape;
        return 1;
    }
    // Alt with a key.
    kind = Kind::Unknown;
    return 2;
}

}  // namespace

std::vector<TerminalKey> Decode(std::string_view bytes) {
    std::vector<TerminalKey> keys;
    for (std::size_t at = 0; at < bytes.size();) {
        const char c = bytes[at];
        if (c == kEscape) {
            Kind kind = Kind::Unknown;
            at += Sequence(bytes, at, kind);
            keys.push_back({kind, 0});
            continue;
        }
        ++at;
        // Either byte is an Enter by itself, so "\r\n" in one read gives two.
        if (c == '\r' || c == '\n') {
            keys.push_back({Kind::Enter, 0});
        } else if (c == '\x7f' || c == '\b') {
            keys.push_back({Kind::Backspace, 0});
        } else if (c == '\x04') {
            keys.push_back({Kind::EndOfInput, 0});
        } else if (static_cast<unsigned char>(c) >= 0x20) {
            // The cast keeps bytes from 0x80 up out of the control range where char is signed. A
            // UTF-8 letter thus arrives as several Character keys, one per byte.
            keys.push_back({Kind::Character, c});
        } else {
            keys.push_back({Kind::Unknown, 0});
        }
    }
    return keys;
}

std::size_t CompleteLength(std::string_view bytes) {
    // Only the last escape can still be unfinished. For "a", ESC, "[1" the result is 1: 'a' is
    // decoded now, and the rest has to be kept and joined with the next read.
    const std::size_t escape = bytes.rfind(kEscape);
    // A lone escape at the end counts as complete; held back, the Escape key would not act until
    // another key came.
    if (escape == std::string_view::npos || escape + 1 >= bytes.size()) return bytes.size();
    const std::string_view rest = bytes.substr(escape + 1);
    if (rest == "O") return escape;
    if (rest.front() != '[') return bytes.size();
    for (std::size_t i = 1; i < rest.size(); ++i)
        if (Final(rest[i])) return bytes.size();
    return escape;
}

}  // namespace TerminalKeys
