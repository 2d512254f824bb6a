/** @file raw_terminal.cpp Switching the terminal's line discipline off and back on. */
#include "ui/terminal/raw_terminal.h"

#include <termios.h>
#include <unistd.h>

#include <atomic>

namespace {

// Kept outside the object so a signal handler can reach it without locks.
struct termios saved {};
int savedFd = -1;
std::atomic<bool> raw{false};

}  // namespace

RawTerminal::RawTerminal(int fd) {
    if (raw.load() || !isatty(fd) || tcgetattr(fd, &saved) != 0) return;
    struct termios keys = saved;
    keys.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    savedFd = fd;
    raw.store(true);
    if (tcsetattr(fd, TCSANOW, &keys) != 0) {
        raw.store(false);
        return;
    }
    active_ = true;
}

RawTerminal::~RawTerminal() {
    if (active_) RestoreNow();
}

void RawTerminal::RestoreNow() {
    if (!raw.exchange(false)) return;
    tcsetattr(savedFd, TCSANOW, &saved);
}
