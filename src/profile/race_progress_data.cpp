/** @file race_progress_data.cpp The tournament reset and the progress records' field lists. */
#include "profile/race_progress_data.h"

namespace DataModel {

// Restarts a tournament and lists, record by record, which fields go into JSON under which key.
// Each `Fields` template hands its members to a visitor by non-const reference, so the visitor may
// read or overwrite them. The macro lines at the end name the records that have such a list. A
// restart empties the used cards and cars, clears the started flag and sets progress to 0;
// `TournamentID` stays, so it is still the same tournament.
void TournamentData::Reset() {
    UsedUCards.clear();
    UsedCars.clear();
    IsStarted = false;
    Progress = 0;
}

// Keys are written out, not derived from the members: renaming a member leaves the document alone,
// while editing a string changes its format.
template <class V>
static void Fields(V& v, MissionSponsoredData& r) {
    v("id", r.id);
    v("option", r.option);
    v("raceType", r.raceType);
    v("action", r.action);
    v("progress", r.progress);
    v("maxProgress", r.maxProgress);
    v("Started", r.Started);
    v("duration", r.duration);
}

template <class V>
static void Fields(V& v, SeasonRecordsData& r) {
    v("LastUpdated", r.LastUpdated);
    v("GarageCogParticipated", r.GarageCogParticipated);
    v("CarCogParticipated", r.CarCogParticipated);
    v("LeaguePointsParticipated", r.LeaguePointsParticipated);
    v("ChampPointsParticipated", r.ChampPointsParticipated);
    v("ExperienceParticipated", r.ExperienceParticipated);
    v("PvpParticipated", r.PvpParticipated);
}

template <class V>
static void Fields(V& v, ChampionshipSaveData& r) {
    v("start", r.start);
    v("time", r.time);
}

template <class V>
static void Fields(V& v, PathToGloryData& r) {
    v("MainPrizeClaimed", r.MainPrizeClaimed);
    v("VipPrizeClaimed", r.VipPrizeClaimed);
}

// Lists the fields that `Reset` leaves alone as well as those it clears, so both survive in the
// document.
template <class V>
static void Fields(V& v, TournamentData& r) {
    v("IsStarted", r.IsStarted);
    v("NeedRestart", r.NeedRestart);
    v("DateLastStarted", r.DateLastStarted);
    v("TournamentID", r.TournamentID);
    v("UsedCars", r.UsedCars);
    v("UsedUCards", r.UsedUCards);
    v("lastUCardsSet", r.lastUCardsSet);
    v("Progress", r.Progress);
    v("Lose", r.Lose);
}

// The key is `carModel` here but `CarModel` in the car reward and tuning records; keep each
// spelling as it is.
template <class V>
static void Fields(V& v, MonoSeriesProgressData& r) {
    v("carModel", r.carModel);
    v("finishedId", r.finishedId);
    v("lastId", r.lastId);
}

template <class V>
static void Fields(V& v, SeriesProgressData& r) {
    v("Wins", r.Wins);
    v("Chapter", r.Chapter);
    v("ResetWins", r.ResetWins);
}

template <class V>
static void Fields(V& v, SeriesCarRewardData& r) {
    v("CarModel", r.CarModel);
    v("ClaimedRewards", r.ClaimedRewards);
    v("Started", r.Started);
    v("FinishCounter", r.FinishCounter);
}

template <class V>
static void Fields(V& v, TuningData& r) {
    v("CarModel", r.CarModel);
    v("TuningPoints", r.TuningPoints);
}

template <class V>
static void Fields(V& v, TrackRecordData& r) {
    v("Id", r.Id);
    v("Time", r.Time);
}

// One line per record, matching the `NIGHTLANE_JSON_MAPPING` lines of the header. The `Fields`
// templates are static, so they can be used in this source file alone.
NIGHTLANE_JSON_RECORD(MissionSponsoredData)
NIGHTLANE_JSON_RECORD(SeasonRecordsData)
NIGHTLANE_JSON_RECORD(ChampionshipSaveData)
NIGHTLANE_JSON_RECORD(PathToGloryData)
NIGHTLANE_JSON_RECORD(TournamentData)
NIGHTLANE_JSON_RECORD(MonoSeriesProgressData)
NIGHTLANE_JSON_RECORD(SeriesProgressData)
NIGHTLANE_JSON_RECORD(SeriesCarRewardData)
NIGHTLANE_JSON_RECORD(TuningData)
NIGHTLANE_JSON_RECORD(TrackRecordData)

}  // namespace DataModel
