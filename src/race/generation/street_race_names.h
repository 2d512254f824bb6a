/** @file street_race_names.h The replays, traffic sets, obstacle sets and picture presets each street race kind asks for by name. */
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "profile/race_origin.h"

/// What the asset makers must supply for every track of a kind: the replays under
/// "Replays/{scene}/{road}/{name}", the sets in the track's traffic and obstacle files, and the
/// rows of the picture preset table. The factories' tests hold this list to what they give.
namespace StreetRaceNames {

struct KindNames {
    RaceOrigin kind;
    std::vector<std::string_view> replays;
    std::vector<std::string_view> trafficSets;
    std::vector<std::string_view> obstacleSets;
    std::vector<std::string_view> presets;
};

inline const std::array<KindNames, 6>& All() {
    static const std::array<KindNames, 6> names{{
        {RaceOrigin::CrowdRaces,
         {"lane_3_to_all_with_traffic_in_all_02", "lane_4_to_34_00", "lane_4_to_34_01", "lane_3_to_34_00",
          "lane_3_to_34_01", "lane_4_to_all_00", "lane_4_to_all_01", "lane_4_to_all_with_traffic_in_all_02"},
         {"all_lanes_02", "opposite_in_lanes_12"},
         {},
         {"CrowdRaces2", "CrowdRaces3", "CrowdRaces4"}},
        {RaceOrigin::GhostRaces,
         {"lane_3_to_all_02", "lane_3_to_34_00", "lane_3_to_34_01", "lane_3_to_all_with_traffic_in_all_00"},
         {"all_lanes_02", "opposite_in_lanes_12", "all_lanes_00"},
         {},
         {"TimeTrials2"}},
        {RaceOrigin::TimeTrials, {}, {"all_lanes_00", "all_lanes_01", "all_lanes_02"}, {}, {"TimeLimit"}},
        {RaceOrigin::DragRacers, {"nitro_01", "nitro_02", "nitro_03"}, {}, {}, {"DragRacers2", "DragRacers3", "DragRacers4"}},
        {RaceOrigin::DragNRace,
         {"lane_1_race_01", "lane_2_race_01", "lane_3_race_01", "lane_4_race_01"},
         {},
         {"var1"},
         {"DriftTrains2", "DriftTrains3", "DragNrace"}},
        {RaceOrigin::DriftTrains, {"drift_00"}, {}, {}, {"DriftTrains2F", "DriftTrains3F", "DriftTrains4F"}},
    }};
    return names;
}

}  // namespace StreetRaceNames
