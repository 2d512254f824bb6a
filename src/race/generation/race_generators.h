/** @file race_generators.h The factories that build a race description, and the small builders they share. */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "car/track/track_data.h"
#include "config/career_records.h"
#include "config/event_records.h"
#include "config/race_records.h"
#include "garage/screens/car_filter.h"
#include "garage/screens/donuts_data.h"
#include "profile/car_data.h"
#include "profile/race_origin.h"
#include "profile/race_progress_data.h"
#include "race/complexity_type.h"
#include "race/kinds/free_ride_data.h"
#include "race/race_data.h"
#include "race/race_goal.h"
#include "race/race_member.h"

struct PvpSlot;

/// Everything reads the configuration and the profile in use (`GlobalData`); every draw goes
/// through `engine::Random`, so a seed replays the same race.
namespace RaceGenerators {

using Rivals = std::vector<std::shared_ptr<RaceMember>>;

// --- shared builders ---------------------------------------------------------------------------

/// The `Tracks` row whose id matches after trimming and lower-casing both sides. An empty id
/// gives the first row (a new record when there is none); an unknown one raises
/// "error_config_not_found" for "track {id}" and gives none.
std::shared_ptr<TrackData> GenerateTrackData(const std::string& trackId);
std::shared_ptr<TrackData> GenerateTrackData(const TrackConfig& row);

/// The first item names the goal (exactly: "Timelimit" is no goal word and leaves `FinishFirst`);
/// the rest become parameters 0, 1, ..., as integers when they read as one, else as text.
RaceGoal GenerateRaceGoal(const std::vector<std::string>& description);
/// What a goal taken from configuration asks of its track: the checkpoint set named by
/// parameter 1 of `CheckpointsStatic` or parameter 0 of `Parrot`.
void ApplyGoalCheckpointSet(const RaceGoal& goal, TrackData& track);

/// Item i is the density of "lane_{i+1}"; a text that does not read as a number is 0.
std::map<std::string, float> GenerateTrafficUsingLanes(const std::vector<std::string>& values);
std::map<std::string, float> GenerateTrafficUsingLanes(const std::vector<float>& values);

inline constexpr float kNitroPickupDistance = 0.0008f;
/// Appends `countLanes` rows of `pointsInLane` pick-ups, each row centred in its share of the
/// track on one random lane 0..3.
void GenerateNitroLanes(RaceData& race, int countLanes, float amountPercent, int pointsInLane);

/// The prizes drawn when the caller names none.
inline const std::vector<std::string> kDefaultBonusPrizes{"GOLD", "CHIP", "SILVER", "CUPS", "XP"};
/// Puts `count` prizes drawn from the list at the front, newest first. A known id takes its
/// "bonusPrize*" constant when the configuration has it, else its default; any other id is 0.
void GenerateBonusPrizes(RaceData& race, int count, const std::optional<std::vector<std::string>>& prizes = std::nullopt);
/// The amount a drawn prize of that id carries.
float BonusPrizeAmount(std::string_view id);
/// Puts `count` "CHIP" prizes of 1 at the front.
void GenerateChips(RaceData& race, int count);

/// The race-kind word of a `RaceOrigin` name or a configuration `raceType` word, as analytics
/// reports it; anything else comes back unchanged.
std::string GetRaceOriginTextFromString(std::string_view text);

FreeRideData GetFreeRideData();

// --- street races --------------------------------------------------------------------------------

/// Each takes its bots from `rivals` by index (the members themselves, not copies; at most the
/// first three) and gives none, with an error naming the factory and the difficulty, for `AUTO`
/// or a rivals list too short for the difficulty; none also for an unknown track id (reported as
/// above). A non-empty
/// `track` picks the track; otherwise an automatic race runs on the first `Tracks` row and any
/// other on the next of the kind's rotation.
std::shared_ptr<RaceData> GenerateRaceCrowdRaces(std::shared_ptr<DataModel::CarData> player, const Rivals& rivals,
                                                 ComplexityType complexity, bool autorace, const std::string& track);
std::shared_ptr<RaceData> GenerateGhostRun(std::shared_ptr<DataModel::CarData> player, const Rivals& rivals,
                                           ComplexityType complexity, bool autorace, const std::string& track);
/// Also none when the track has no `Tracks` row to give its time limit.
std::shared_ptr<RaceData> GenerateRaceTimeTrials(std::shared_ptr<DataModel::CarData> player, const Rivals& rivals,
                                                 ComplexityType complexity, bool autorace, const std::string& track);
std::shared_ptr<RaceData> GenerateRaceDragRacers(std::shared_ptr<DataModel::CarData> player, const Rivals& rivals,
                                                 ComplexityType complexity, bool autorace, const std::string& track);
std::shared_ptr<RaceData> GenerateDragNRace(std::shared_ptr<DataModel::CarData> player, const Rivals& rivals,
                                            ComplexityType complexity, bool autorace, const std::string& track);
/// Every rival, raced or not, is set to drive the player's car values on "lane_3". None also
/// when the track has no `Tracks` row to give its drift target.
std::shared_ptr<RaceData> GenerateRaceDriftTrains(std::shared_ptr<DataModel::CarData> player, const Rivals& rivals,
                                                  ComplexityType complexity, bool autorace);

/// Puts new rivals into the bot slots of a street race, slot by slot as its factory placed them;
/// lanes, offsets, replays and ghost looks stay. Other origins are left alone, and so is a race
/// whose rivals list is too short (logged). False when nothing was replaced for either reason.
bool ReplaceBotMembers(RaceData& race, const Rivals& rivals);

// --- the race button -----------------------------------------------------------------------------

/// The street kinds the race button goes round, in order.
inline constexpr std::array<RaceOrigin, 5> TypesRaceOrigins{RaceOrigin::CrowdRaces, RaceOrigin::GhostRaces,
                                                            RaceOrigin::TimeTrials, RaceOrigin::DragNRace,
                                                            RaceOrigin::DragRacers};
inline constexpr std::array<ComplexityType, 3> Complexities{ComplexityType::VERY_EASY, ComplexityType::NORMAL,
                                                            ComplexityType::HARD};

/// The kind fixed in the race settings, else the next of the round robin (stored, "SAVE_GAME").
RaceOrigin GetSettingsRaceOrigin();
/// The difficulty fixed in the race settings, else the automatic one (stored, "SAVE_GAME").
/// Asked right after `GetSettingsRaceOrigin`, whose stored index it reads.
ComplexityType GetSettingsRaceComplexity();
/// What the next race-button start will get from `GetSettingsRaceComplexity`, asked before that
/// start is counted; changes nothing.
ComplexityType GetNextComplexity();

// --- configured races and races from the profile -------------------------------------------------
// Each gives none (reported as a configuration error naming the table, row and field) for a row
// that cannot be built; unknown tracks are reported as above.

/// A tour mission: up to three rivals of the configured strength, the strongest taking rival 1's
/// settings.
std::shared_ptr<RaceData> GenerateRace(const TourConfig& row, std::shared_ptr<DataModel::CarData> player);
/// The first `Career` row as the first race of a new player.
std::shared_ptr<RaceData> GenerateRaceTutorial(std::shared_ptr<DataModel::CarData> player);
/// A career race without bots; `GenerateRivals` makes them.
std::shared_ptr<RaceData> GenerateRace(const CareerConfig& row, std::shared_ptr<DataModel::CarData> player);
/// The row's rivals, driving the player's car values scaled by their coefficients; none when a
/// rival's bot is unknown.
std::optional<Rivals> GenerateRivals(const CareerConfig& row, const std::shared_ptr<DataModel::CarData>& player);
std::shared_ptr<RaceData> GenerateRace(const MonoSeriesConfig& row, std::shared_ptr<DataModel::CarData> player,
                                       std::shared_ptr<RaceMember> rival);
std::shared_ptr<RaceData> GenerateChampionshipRace(const ChampionshipConfig& row,
                                                   std::shared_ptr<DataModel::CarData> player);
/// An empty record when the row's car is unknown.
std::shared_ptr<RaceData> GenerateRace(const TestDriveConfig& row);
std::shared_ptr<RaceData> GenerateRaceBrake(std::shared_ptr<DataModel::CarData> player);

using DonutsData = ::DonutsData;
/// The `Donuts` row after the profile's donuts wins, else the last; none without rows.
std::optional<DonutsData> GenerateRaceDonuts();
using CarFilter = ::CarFilter;
/// The profile's active cars; choosing one hands it and a fresh `GenerateRaceDonuts` to `start`
/// (the donuts controller's entry).
CarFilter GenerateFilterDonuts(
    std::function<void(std::shared_ptr<DataModel::CarData>, const DonutsData&)> start);

/// A bot id without a `Bots` row drives a copy of the player's first car under its model's name.
std::shared_ptr<RaceData> GenerateDebugRace(const std::string& trackId, std::shared_ptr<DataModel::CarData> player,
                                            const std::vector<std::string>& botIds);
/// None without a profile car, a bot row or four "raceRegularRivalStats" numbers.
std::shared_ptr<RaceMember> GenerateDuelRival();
std::shared_ptr<RaceData> GenerateDuelRace();

/// The race of a PvP slot; none when the slot's car model is unknown.
std::shared_ptr<RaceData> GeneratePvpRace(const PvpSlot& slot, std::shared_ptr<DataModel::CarData> player);

/// A tournament race at the step the record has reached; none for a `raceType` other than
/// "drag", "race" and "dragnrace" or too few rival cars.
std::shared_ptr<RaceData> GenerateRace(const TournamentConfig& row, const DataModel::TournamentData& record,
                                       std::shared_ptr<DataModel::CarData> player);
/// Three bots on distinct active models other than the active car's, weakest first; none when
/// the configuration has fewer than three such models.
std::optional<Rivals> GenerateTournamentRivals(const TournamentConfig& row,
                                               const std::shared_ptr<DataModel::CarData>& player);

/// The league cups a win at the difficulty pays (`AUTO`: the next automatic race's); 0 when the
/// constant is missing or malformed. The flag changes nothing.
int GetPrizeCupForNextWin(bool flag, ComplexityType complexity);

}  // namespace RaceGenerators
