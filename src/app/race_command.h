/** @file race_command.h `nightlane --race`: one race run headless from its record to its printed result. */
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

class RaceController;

namespace RaceCommand {

struct Options {
    /// A race record file, or "-" for standard input.
    std::string file;
    std::uint64_t seed = 0;
    /// Simulated seconds before the run gives up.
    float timeout = 600;
    /// Frames per simulated second.
    float fps = 60;
    /// Called after every frame of the race (a trace writer, a benchmark's clock).
    std::function<void(RaceController&, long frame)> onFrame;
};

/// Runs on the current engine, without the start-up scene: the built-in configuration, the data
/// folder's profile (a new one when there is none; nothing is saved), the record, its check, the
/// track scene, the race with the automatic driver in every car that has no replay, and physics
/// steps of 0.02 s. Prints one JSON object on `out`. Exit code 0 when the race ended, 1 for a bad
/// record or a set-up that failed (one line on `err`), 3 when the timeout came first.
int Run(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace RaceCommand
