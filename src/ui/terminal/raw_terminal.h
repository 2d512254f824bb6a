/** @file raw_terminal.h A terminal that sends each key as it is pressed, and its mode put back. */
#pragma once

/// While it lives, the terminal on `fd` neither waits for Enter nor echoes (signal keys such as
/// Ctrl-C still signal); its earlier mode comes back when it ends. `RestoreNow` puts that mode
/// back at once and may be called from a signal handler or on a fatal error, so no way out of
/// the program leaves the terminal raw. One at a time.
class RawTerminal {
public:
    /// Does nothing when `fd` is not a terminal.
    explicit RawTerminal(int fd);
    ~RawTerminal();
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;

    bool active() const { return active_; }

    /// Async-signal-safe; a second call does nothing.
    static void RestoreNow();

private:
    bool active_ = false;
};
