/** @file race_map_sectors.cpp Fuzz target: arbitrary text to the racing map's sector reader. */
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "career/race_map_sector.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    const auto sectors = RaceMapSectors::Read(text, errors);
    // Whatever it read, every sector can draw its three tokens: distinct ids, a threshold of 0 or
    // more, three map kinds or more, three spots or more, a track for each kind.
    if (!sectors.empty() && !errors.empty()) __builtin_trap();
    std::set<std::string> ids;
    for (const auto& s : sectors) {
        if (s.id.empty() || !ids.insert(s.id).second || s.cupsUnlock < 0 || s.spots < 3 || s.raceOrigins.size() < 3)
            __builtin_trap();
        for (RaceOrigin origin : s.raceOrigins) {
            if (!RaceMapSectors::IsMapKind(origin) || s.TracksOf(origin).empty()) __builtin_trap();
            for (const auto& track : s.TracksOf(origin))
                if (track.empty()) __builtin_trap();
        }
    }
    return 0;
}
