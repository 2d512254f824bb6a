/** @file replay_session.h One recorded run: the automatic driver round standing cars on one track. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "car/drive/race_action_data.h"

namespace replay_tool {

struct Run {
    std::string scene, road, name;
    std::uint64_t seed = 0;
};

/// The seed of a run: the tool's seed mixed with the track and the name, so every replay has
/// its own and each comes out the same on every build.
std::uint64_t RunSeed(std::uint64_t seed, const std::string& scene, const std::string& road, const std::string& name);
/// The start lane of a replay name: N − 1 of a name that begins "lane_N", else none (−1).
int StartLane(const std::string& name);

/// Drives the first built-in car from the start to the end of the track with the automatic
/// driver, past cars standing where the seeded random source put them, inside the running
/// engine (configuration loaded); the actions it recorded.
std::vector<RaceActionData> Record(const Run& run);

}  // namespace replay_tool
