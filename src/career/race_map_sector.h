/** @file race_map_sector.h The sectors of the racing map as authored data: thresholds, kinds, tracks and spots. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "profile/race_origin.h"

/// One sector of the resource "Career/RaceMapSectors".
struct RaceMapSector {
    std::string id;
    std::string titleKey;  ///< "map_sector_{id}"
    int cupsUnlock = 0;    ///< league points that open it
    std::vector<RaceOrigin> raceOrigins;
    std::vector<std::string> commonTracks;  ///< CrowdRaces, GhostRaces, TimeTrials
    std::vector<std::string> dragTracks;    ///< DragRacers, DragNRace
    int spots = 0;                          ///< how many marker points it has

    /// The track list a kind draws from.
    const std::vector<std::string>& TracksOf(RaceOrigin origin) const;
    bool Offers(RaceOrigin origin) const;
};

namespace RaceMapSectors {

inline constexpr const char* kResourcePath = "Career/RaceMapSectors";
/// The five kinds a sector may offer.
bool IsMapKind(RaceOrigin origin);

/// Strict: a document with any fault gives no sectors, and each fault is one line in `errors`
/// naming the file, the key path and the value.
std::vector<RaceMapSector> Read(std::string_view text, std::vector<std::string>& errors);
/// The built-in resource, its errors logged; none when it is missing or faulty.
std::vector<RaceMapSector> LoadBuiltIn();

}  // namespace RaceMapSectors
