/** @file track_utility.cpp Track rotation by the configuration's columns and the profile's counters. */
#include "race/track/track_utility.h"

#include <algorithm>

#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace TrackUtility {

namespace {

// Picks the next track for a race kind by walking the configured tracks in column order, with the
// position kept in the profile. RotationOf turns a race origin into pointers to members: one
// column of TrackConfig and the matching used list and counter of the profile. The other functions
// go through it, so they share one body for all six kinds. GetTrack drives the cycle: it reads the
// counter, clears the used list on wrap-around, records the pick and stores the next counter.
struct Rotation {
    int TrackConfig::*column;
    std::vector<std::string> DataModel::ProfileData::*used;
    int DataModel::ProfileData::*counter;
};

std::optional<Rotation> RotationOf(RaceOrigin origin) {
    using P = DataModel::ProfileData;
    switch (origin) {
        case RaceOrigin::TimeTrials: return Rotation{&TrackConfig::timestrial, &P::TracksTimestrial, &P::TracksTimestrialCounter};
        case RaceOrigin::CrowdRaces: return Rotation{&TrackConfig::race, &P::TracksRace, &P::TracksRaceCounter};
        case RaceOrigin::GhostRaces: return Rotation{&TrackConfig::ghostrun, &P::TracksGhostrun, &P::TracksGhostrunCounter};
        case RaceOrigin::DragRacers: return Rotation{&TrackConfig::drag, &P::TracksDrag, &P::TracksDragCounter};
        case RaceOrigin::DriftTrains: return Rotation{&TrackConfig::drift, &P::TracksDrift, &P::TracksDriftCounter};
        case RaceOrigin::DragNRace: return Rotation{&TrackConfig::dragnrace, &P::TracksDragnrace, &P::TracksDragnraceCounter};
        // Origins without a rotation yield nullopt, so callers must test the result before using
        // its member pointers.
        default: return std::nullopt;
    }
}

void Save() { EventManager::DispatchEvent("SAVE_GAME"); }

}  // namespace

int GetUsedTracksCounter(RaceOrigin raceOrigin) {
    const auto rotation = RotationOf(raceOrigin);
    DataModel::ProfileData* profile = GlobalData::Profile();
    // Without a rotation or a profile the counter reads 0, which makes GetTrack take the first
    // candidate.
    return rotation && profile ? profile->*(rotation->counter) : 0;
}

std::vector<std::string> GetUsedTracks(RaceOrigin raceOrigin) {
    const auto rotation = RotationOf(raceOrigin);
    DataModel::ProfileData* profile = GlobalData::Profile();
    return rotation && profile ? profile->*(rotation->used) : std::vector<std::string>{};
}

// The value is stored unchecked; GetTrack brings an out-of-range counter back to 0 when it next
// reads it.
void SaveCounter(RaceOrigin raceOrigin, int value) {
    const auto rotation = RotationOf(raceOrigin);
    if (DataModel::ProfileData* profile = GlobalData::Profile(); rotation && profile)
        profile->*(rotation->counter) = value;
    Save();
}

// Empties only the list. The counter keeps its value, so GetTrack sets its own copy to 0 after
// this call.
void CleanUsedTrack(RaceOrigin raceOrigin) {
    const auto rotation = RotationOf(raceOrigin);
    if (DataModel::ProfileData* profile = GlobalData::Profile(); rotation && profile)
        (profile->*(rotation->used)).clear();
    Console::Info("[TrackUtility] The Tracks-list is cleared.", ConsoleChannelType::TrackUtility);
    Save();
}

TrackConfig GetTrack(RaceOrigin raceOrigin) {
    const auto rotation = RotationOf(raceOrigin);
    std::vector<TrackConfig> candidates;
    if (const auto config = GlobalData::Configurations) {
        // A column value of 0 or less keeps a track out of that rotation; without a rotation every
        // track is a candidate.
        for (const TrackConfig& track : config->Tracks)
            if (!rotation || track.*(rotation->column) > 0) candidates.push_back(track);
        // The sort is stable, so tracks with equal column values keep their configuration order
        // and the counter means the same track on each call.
        if (rotation)
            std::stable_sort(candidates.begin(), candidates.end(), [&](const TrackConfig& a, const TrackConfig& b) {
                return a.*(rotation->column) < b.*(rotation->column);
            });
    }
    int counter = GetUsedTracksCounter(raceOrigin);
    const int n = static_cast<int>(candidates.size());
    TrackConfig answer;
    if (n > 0) {
        // With three candidates, counters 0, 1 and 2 pick in turn; at 3 the list is cleared, the
        // first track is picked again and 1 is stored. This also covers a configuration that has
        // shrunk since the counter was saved.
        if (counter >= n || counter < 0) {
            CleanUsedTrack(raceOrigin);
            counter = 0;
        }
        answer = candidates[static_cast<std::size_t>(counter)];
        if (DataModel::ProfileData* profile = GlobalData::Profile(); rotation && profile)
            (profile->*(rotation->used)).push_back(answer.id);
        SaveCounter(raceOrigin, counter + 1);
    }
    Console::Info("[TrackUtility] NEW track. Already used: " + std::to_string(GetUsedTracks(raceOrigin).size()) + "/" +
                      std::to_string(n) + ". Current track: " + answer.id,
                  ConsoleChannelType::TrackUtility);
    Save();
    return answer;
}

}  // namespace TrackUtility
