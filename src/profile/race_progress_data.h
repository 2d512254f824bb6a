/** @file race_progress_data.h Progress records of races and events: series, tournaments, championships, seasons and missions. */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "profile/json_mapping.h"

namespace DataModel {

/// Race-type words of sponsored missions.
namespace MissionSponsoredType {
// Holds the progress of missions, seasons, championships, tournaments and series as plain value
// records, which the profile stores directly, in lists or in maps. Each record compares field by
// field and has a JSON mapping declared at the end, with its keys listed in the source file.
// Mission kinds and actions are text constants, not enumerations, because the mission record keeps
// them as optional strings. `TournamentData` alone has a method that changes it.
inline constexpr const char* CROWD_RACE = "race";
inline constexpr const char* GHOST_RUN = "ghostrun";
inline constexpr const char* TIMES_TRIAL = "timestrial";
inline constexpr const char* DRAG = "drag";
inline constexpr const char* DRAG_N_RACE = "dragnrace";
}  // namespace MissionSponsoredType

/// Action words of sponsored missions.
namespace MissionSponsoredAction {
// Compare these with the mission's `action` field, where `==` compares text and an absent action
// matches none. Between two `const char*` values `==` would compare addresses.
inline constexpr const char* FINISH = "finish";
inline constexpr const char* DRIFT = "drift";
inline constexpr const char* NITRO = "nitro";
inline constexpr const char* NO_COLLISION = "no_collision";
inline constexpr const char* WIN = "win";
inline constexpr const char* WIN_IN_A_ROW = "win_in_a_row";
}  // namespace MissionSponsoredAction

struct MissionSponsoredData {
    std::optional<std::string> id;
    int option = 0;
    std::optional<std::string> raceType;  ///< a `MissionSponsoredType` word
    std::optional<std::string> action;    ///< a `MissionSponsoredAction` word
    // Compared exactly by `operator==`, so two missions whose progress differs by a rounding step
    // are unequal.
    float progress = 0;
    float maxProgress = 0;
    DateTime Started;
    int duration = 0;

    friend bool operator==(const MissionSponsoredData&, const MissionSponsoredData&) = default;
};

struct SeasonRecordsData {
    // A plain number, not a `DateTime` like the dates of the other records; do not mix the two.
    int LastUpdated = 0;
    std::vector<int> GarageCogParticipated;
    std::vector<int> CarCogParticipated;
    std::vector<int> LeaguePointsParticipated;
    std::vector<int> ChampPointsParticipated;
    std::vector<int> ExperienceParticipated;
    std::vector<int> PvpParticipated;

    friend bool operator==(const SeasonRecordsData&, const SeasonRecordsData&) = default;
};

struct ChampionshipSaveData {
    // Has to be spelled out because the constructor below suppresses the implicit one, and
    // `operator[]` on the profile's championship map needs it to create an entry.
    ChampionshipSaveData() = default;
    // Explicit, so a bare `DateTime` does not turn into a save record unnoticed; `time` stays 0.
    explicit ChampionshipSaveData(DateTime startTime) : start(startTime) {}

    DateTime start;
    float time = 0;

    friend bool operator==(const ChampionshipSaveData&, const ChampionshipSaveData&) = default;
};

// Regular and VIP claims are separate lists, so claiming one prize leaves the other open.
struct PathToGloryData {
    std::vector<int> MainPrizeClaimed;
    std::vector<int> VipPrizeClaimed;

    friend bool operator==(const PathToGloryData&, const PathToGloryData&) = default;
};

/// Card ids per slot; null for an empty slot.
using CardSet = std::vector<std::optional<std::string>>;

struct TournamentData {
    bool IsStarted = false;
    bool NeedRestart = false;
    DateTime DateLastStarted;
    std::optional<std::string> TournamentID;
    std::vector<std::string> UsedCars;
    // Card sets under a string key. Empty slots count towards a set's size, so the size is not the
    // number of cards used.
    std::map<std::string, CardSet> UsedUCards;
    // Absent differs from a set without slots. `Reset` keeps it, though it clears `UsedUCards`.
    std::optional<CardSet> lastUCardsSet;
    int Progress = 0;
    int Lose = 0;

    /// Starts the tournament over; the restart flag, start date, last card set and losses stay.
    void Reset();

    // Covers every field, including those `Reset` keeps: two tournaments just reset are still
    // unequal if their `Lose` values are 1 and 2. A field added later is compared without further
    // work.
    friend bool operator==(const TournamentData&, const TournamentData&) = default;
};

struct MonoSeriesProgressData {
    std::optional<std::string> carModel;
    // Starts at 0 like `lastId`, so 0 is also what an untouched record holds.
    int finishedId = 0;
    int lastId = 0;

    friend bool operator==(const MonoSeriesProgressData&, const MonoSeriesProgressData&) = default;
};

struct SeriesProgressData {
    int Wins = 0;
    int Chapter = 0;
    bool ResetWins = false;

    friend bool operator==(const SeriesProgressData&, const SeriesProgressData&) = default;
};

struct SeriesCarRewardData {
    std::optional<std::string> CarModel;
    std::vector<int> ClaimedRewards;
    DateTime Started;
    int FinishCounter = 0;

    friend bool operator==(const SeriesCarRewardData&, const SeriesCarRewardData&) = default;
};

struct TuningData {
    std::optional<std::string> CarModel;
    int TuningPoints = 0;

    friend bool operator==(const TuningData&, const TuningData&) = default;
};

struct TrackRecordData {
    std::optional<std::string> Id;
    float Time = 0;

    friend bool operator==(const TrackRecordData&, const TrackRecordData&) = default;
};

// A new record needs a line here, plus its `Fields` list and record line in the source file.
NIGHTLANE_JSON_MAPPING(MissionSponsoredData);
NIGHTLANE_JSON_MAPPING(SeasonRecordsData);
NIGHTLANE_JSON_MAPPING(ChampionshipSaveData);
NIGHTLANE_JSON_MAPPING(PathToGloryData);
NIGHTLANE_JSON_MAPPING(TournamentData);
NIGHTLANE_JSON_MAPPING(MonoSeriesProgressData);
NIGHTLANE_JSON_MAPPING(SeriesProgressData);
NIGHTLANE_JSON_MAPPING(SeriesCarRewardData);
NIGHTLANE_JSON_MAPPING(TuningData);
NIGHTLANE_JSON_MAPPING(TrackRecordData);

}  // namespace DataModel
