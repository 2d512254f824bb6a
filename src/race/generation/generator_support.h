/** @file generator_support.h Small pieces the configured race factories share: faults, draws, lanes and avatars. */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profile/car_data.h"
#include "profile/user_data.h"
#include "race/race_data.h"

namespace RaceGenerators::Support {

/// The time stamp of the cars made for one race only (bots, a car on loan): they are never saved,
/// and a record without the clock in it replays the same for a seed.
inline constexpr std::chrono::system_clock::time_point kRaceCarTime{};

/// Reports a row that cannot be built, naming the table, row and field, to the log and the player.
void Fault(const std::string& table, const std::string& row, const std::string& field, const std::string& what);

/// A random entry, or none (reported as a fault) for an empty list.
std::optional<std::string> Draw(const std::vector<std::string>& list, const std::string& table, const std::string& row,
                                const std::string& field);

/// "lane_1" to "lane_4" at density 1.
void SetLanesAtDensityOne(TrackData& track);
void SetTrafficOnAllLanes(TrackData& track, std::string set);

/// The avatar named by a configuration row or a save, through the resource layer's path checks;
/// an empty name leaves the member's own.
void SetAvatar(RaceMember& member, const std::optional<std::string>& name);

/// The row as the race's payload for the post-race sequence.
template <typename Row>
SerializeExtensions::Json RowJson(const Row& row) {
    nlohmann::json j;
    to_json(j, row);
    return SerializeExtensions::Json::parse(j.dump());
}

/// Upper case of Latin and Cyrillic letters; other bytes stay.
std::string ToUpperText(std::string_view text);

std::string Lane(int number);

/// A configured start kind (0 standing, 1 moving, 2 camera on tail); none, reported, otherwise.
std::optional<RaceStartType> StartType(int value, const std::string& table, const std::string& row);

}  // namespace RaceGenerators::Support
