/** @file select_race_map_token_data.h A ready-made quick race placed on the racing map. */
#pragma once

#include <optional>
#include <string>

#include "profile/json_mapping.h"

/// Saved inside the profile; the drop-in animation flag is not.
struct SelectRaceMapTokenData {
    std::optional<std::string> sectorID;
    int markerIndex = 0;                        ///< spot in the sector's marker points, from 0
    std::optional<std::string> raceOrigin;      ///< a race origin's name
    std::optional<std::string> complexityType;  ///< a difficulty's name
    std::optional<std::string> track;

    bool GetAnimate() const { return animate; }
    void SetAnimate(bool value) { animate = value; }

    friend bool operator==(const SelectRaceMapTokenData& a, const SelectRaceMapTokenData& b) {
        return a.sectorID == b.sectorID && a.markerIndex == b.markerIndex && a.raceOrigin == b.raceOrigin &&
               a.complexityType == b.complexityType && a.track == b.track;
    }

private:
    bool animate = false;
};

NIGHTLANE_JSON_MAPPING(SelectRaceMapTokenData);
