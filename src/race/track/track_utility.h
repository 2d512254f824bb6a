/** @file track_utility.h The rotation that picks the next track of each street race kind. */
#pragma once

#include <string>
#include <vector>

#include "config/race_records.h"
#include "profile/race_origin.h"

/// The rotation state lives in the profile; every change of it is followed by "SAVE_GAME".
namespace TrackUtility {

/// The next track of the origin's rotation (column order, starting over after the last); any
/// other origin gets the first configured track. No candidate: an empty row.
TrackConfig GetTrack(RaceOrigin raceOrigin);
int GetUsedTracksCounter(RaceOrigin raceOrigin);
/// The origin's used list; a new empty one for origins without a rotation.
std::vector<std::string> GetUsedTracks(RaceOrigin raceOrigin);
void SaveCounter(RaceOrigin raceOrigin, int value);
void CleanUsedTrack(RaceOrigin raceOrigin);

}  // namespace TrackUtility
