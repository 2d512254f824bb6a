/** @file terminal_log.cpp The run's log file beside the last run's. */
#include "ui/terminal/terminal_log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace TerminalLog {

bool SameTerminal(int first, int second) {
    // Files and pipes are ruled out first, since the device number compared below tells terminals
    // apart. A closed descriptor also gives false.
    if (!isatty(first) || !isatty(second)) return false;
    struct stat a {}, b {};
    if (fstat(first, &a) != 0 || fstat(second, &b) != 0) return false;
    return a.st_rdev == b.st_rdev;
}

std::ofstream OpenRunLog(const std::filesystem::path& folder, std::string& error) {
    std::error_code failed;
    // The error code is checked, not the result, which is also false when the folder already
    // exists.
    std::filesystem::create_directories(folder, failed);
    if (failed) {
        error = "cannot make the data folder '" + folder.string() + "' for the log: " + failed.message();
        return {};
    }
    const auto log = folder / kFileName;
    if (std::filesystem::exists(log, failed)) {
        // This must come before the open below, whose trunc would empty the last run's log. The
        // rename replaces an older previous log.
        std::filesystem::rename(log, folder / kPreviousFileName, failed);
        if (failed) {
            error = "cannot keep the last run's log as '" + (folder / kPreviousFileName).string() + "': " + failed.message();
            return {};
        }
    }
    std::ofstream out(log, std::ios::binary | std::ios::trunc);
    if (!out) error = "cannot write the log '" + log.string() + "'";
    return out;
}

}  // namespace TerminalLog
