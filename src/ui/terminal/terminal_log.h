/** @file terminal_log.h Where the log goes when the game draws on the terminal it would print on. */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace TerminalLog {

/// The log of this run in the data folder, and the one of the run before.
inline constexpr const char* kFileName = "nightlane.log";
inline constexpr const char* kPreviousFileName = "nightlane.previous.log";

/// Whether the two descriptors are one terminal, so what is written to one shows among the other's.
bool SameTerminal(int first, int second);

/// Opens `folder`'s log for a new run: the last run's log is kept as the previous one, the one
/// before it dropped. On failure the stream is closed and `error` says what failed.
std::ofstream OpenRunLog(const std::filesystem::path& folder, std::string& error);

}  // namespace TerminalLog
