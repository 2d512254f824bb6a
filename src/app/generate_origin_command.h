/** @file generate_origin_command.h `nightlane --generate-race` for the configured and profile race origins, and `nightlane --generate-rewards`. */
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace GenerateOriginCommand {

/// Tour, Career, Tutorial, MonoSeries, Championship, TestDrive, Brake, Debug, Duel, PVP, Tournament.
bool IsOriginKind(std::string_view kind);
std::string OriginKinds();

struct RaceOptions {
    std::string kind;
    /// Tour "chapter-number"; Career, MonoSeries, Championship, TestDrive (nWin) and Tournament by
    /// their id; PVP the slot 1..3; Debug the bot ids, comma-separated. None: the first row.
    std::optional<std::string> row;
    std::optional<int> progress;  ///< Tournament only
    std::optional<std::string> track;  ///< Debug only
    std::optional<std::string> car;
    std::optional<std::uint64_t> seed;
};

/// As `GenerateRaceCommand::Run`: the record on `out`, 0; 1 when no race can be built; 2 for bad
/// options.
int RunRace(const RaceOptions& options, std::ostream& out, std::ostream& err);

struct RewardOptions {
    std::string origin;  ///< Tour, Tournament, PVP or League
    std::string result;  ///< win or loss
    std::optional<std::string> row;
    std::optional<int> place;
    std::optional<int> cars;
    std::optional<std::string> complexity;
    std::optional<std::uint64_t> seed;
};

/// The prize list the reward rules give, one "id amount" line each; nothing is credited and the
/// profile is not saved.
int RunRewards(const RewardOptions& options, std::ostream& out, std::ostream& err);

}  // namespace GenerateOriginCommand
