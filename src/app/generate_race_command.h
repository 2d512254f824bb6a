/** @file generate_race_command.h `nightlane --generate-race`: the race record a street race factory gives for a seed. */
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace GenerateRaceCommand {

struct Options {
    /// A street race kind ("CrowdRaces" ...) or "auto" for the race button's choice.
    std::string kind;
    std::optional<std::string> complexity;
    std::optional<std::string> track;
    std::optional<std::string> car;
    std::optional<std::uint64_t> seed;
};

/// Runs on the current engine, without the start-up scene: the built-in configuration, the data
/// folder's profile (a new one when there is none), the player's car and three rivals from random
/// bots. Prints the race record on `out` and saves the profile. Exit code 0; 1 when no race can be
/// built (the reasons on `err`, nothing on `out`); 2 for a bad kind, difficulty or car model.
int Run(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace GenerateRaceCommand
