/** @file race_generators_street.cpp The street race factories with their fixed placements, and the rival swap of a retry. */
#include <cstdint>
#include <string>
#include <utility>

#include "config/configurations.h"
#include "core/console.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "engine/random.h"
#include "profile/user_data.h"
#include "race/generation/race_generators.h"
#include "race/track/track_utility.h"
#include "state/game_error_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace RaceGenerators {

namespace {

// The placements below write lanes either as these constants or through Lane(n); both must give
// the same text, because the name is stored as the member's trajectory.
constexpr const char* kLane1 = "lane_1";
constexpr const char* kLane2 = "lane_2";
constexpr const char* kLane3 = "lane_3";
constexpr const char* kLane4 = "lane_4";

// Takes a lane number counted from 1, so Lane(3) equals kLane3. It does not check the range; the
// callers in this namespace keep their numbers within 1 to 4.
std::string Lane(int number) { return "lane_" + std::to_string(number); }

std::string ComplexityName(ComplexityType complexity) {
    for (const auto& [value, name] : kComplexityTypeNames)
        if (value == complexity) return std::string(name);
    // A value missing from the name table is printed as its number, so an error message can still
    // tell which difficulty was passed.
    return std::to_string(static_cast<int>(complexity));
}

/// How many rivals race at the difficulty; 0 for a value the factories do not take.
std::size_t RivalsRacing(ComplexityType complexity) {
    switch (complexity) {
        case ComplexityType::VERY_EASY: return 1;
        case ComplexityType::NORMAL: return 2;
        case ComplexityType::HARD: return 3;
        // AUTO also lands here, so 0 marks a difficulty that nobody has resolved yet, and
        // CheckCall turns it into an error.
        default: return 0;
    }
}

/// The launchers resolve `AUTO` and hand three rivals; anything else is the caller's fault, and
/// no race is better than one read past the list.
bool CheckCall(std::string_view factory, ComplexityType complexity, const Rivals& rivals, bool readsRivals) {
    const std::size_t needed = RivalsRacing(complexity);
    if (needed == 0) {
        Console::Error("[RaceGenerators] " + std::string(factory) + " cannot build a race at " + ComplexityName(complexity) +
                       ": resolve the difficulty to VERY_EASY, NORMAL or HARD first");
        return false;
    }
    // The time trial passes false because it places no bots; for it a valid difficulty is enough,
    // and the list may be short or empty.
    if (!readsRivals) return true;
    // Counts the unbroken run of set rivals from the front, since the factories index from there.
    // A null ends the count even if later entries are set: {a, null, c} gives 1, which is too few
    // at NORMAL, while the same list is accepted at VERY_EASY.
    std::size_t present = 0;
    while (present < rivals.size() && rivals[present]) ++present;
    if (present < needed) {
        Console::Error("[RaceGenerators] " + std::string(factory) + " at " + ComplexityName(complexity) + " needs " +
                       std::to_string(needed) + (needed == 1 ? " rival" : " rivals") + ", but the list holds " +
                       std::to_string(present));
        return false;
    }
    return true;
}

// Reads the stored win count of the series that belongs to the origin. A missing profile and an
// origin without a series of its own both give 0, so the caller cannot tell these cases from a
// player without wins.
int SeriesWins(RaceOrigin origin) {
    const DataModel::ProfileData* profile = GlobalData::Profile();
    if (!profile) return 0;
    switch (origin) {
        case RaceOrigin::CrowdRaces: return profile->SeriesCrowdRaces.Wins;
        case RaceOrigin::GhostRaces: return profile->SeriesGhostRaces.Wins;
        case RaceOrigin::TimeTrials: return profile->SeriesTimeRaces.Wins;
        case RaceOrigin::DragRacers: return profile->SeriesDragRaces.Wins;
        case RaceOrigin::DriftTrains: return profile->SeriesDriftRaces.Wins;
        case RaceOrigin::DragNRace: return profile->SeriesDragNRace.Wins;
        default: return 0;
    }
}

// An explicit track id takes precedence even over autorace; only without one does autorace decide
// whether TrackUtility is asked for a track of the origin. Each factory tests the result for null
// before it uses it.
std::shared_ptr<TrackData> ChooseTrack(RaceOrigin origin, bool autorace, const std::string& track) {
    if (!track.empty()) return GenerateTrackData(track);
    if (autorace) return GenerateTrackData(std::string());
    return GenerateTrackData(TrackUtility::GetTrack(origin));
}

// The pointer leads into the Tracks table of the global configurations and owns nothing, so it
// must not be kept beyond the life of that table. Null stands for missing configurations as well
// as for an unknown id.
const TrackConfig* FindTrackRow(const TrackData& track) {
    if (!GlobalData::Configurations) return nullptr;
    for (const auto& row : GlobalData::Configurations->Tracks)
        if (row.id == track.Id) return &row;
    return nullptr;
}

/// A time limit or drift target of 0 would end the race at once, so a track without a row
/// gives no race.
const TrackConfig* RequireTrackRow(std::string_view factory, const TrackData& track) {
    const TrackConfig* row = FindTrackRow(track);
    if (!row) {
        Console::Error("[RaceGenerators] " + std::string(factory) + ": the track '" + track.Id +
                       "' has no row in the track table");
        // The console line names the factory, while the event carries the localized text with the
        // track id filled in. Both are sent before the null goes back, so a caller only has to
        // return.
        GameErrorEvent error(LocalizationManager::Get("error_config_not_found", {"track " + track.Id}));
        EventManager::DispatchEvent(error);
    }
    return row;
}

// Fills the fields that the street factories have in common and leaves bots, lanes, traffic and
// prizes to them. The player pointer is moved into the new member, so a factory that still needs
// the car must copy its pointer first, as the drift train does. The track is shared: factories
// pass a copy of their pointer and go on editing the same TrackData through their own.
std::shared_ptr<RaceData> NewRace(std::shared_ptr<DataModel::CarData> player, RaceOrigin origin, RaceStartType start,
                                  RaceType type, ComplexityType complexity, std::shared_ptr<TrackData> track) {
    auto race = std::make_shared<RaceData>();
    race->Origin = origin;
    race->StartType = start;
    race->Type = type;
    race->complexity = complexity;
    race->Track = std::move(track);
    race->PlayerMember = std::make_shared<RaceMember>(std::move(player), RaceMemberType::Player);
    race->MetaData = SeriesWins(origin);
    return race;
}

// Leaves Replay untouched. It serves the player, and the bot whose replay is derived from its lane
// in a later step.
void Place(RaceMember& member, std::string lane, float offset) {
    member.TrajectoryId = std::move(lane);
    member.TimeOffset = offset;
}

void Place(RaceMember& member, std::string lane, float offset, std::string replay) {
    Place(member, std::move(lane), offset);
    member.Replay = std::move(replay);
}

// Pushes the shared pointer, not a copy of the member. Lanes, offsets and replays written through
// BotMembers therefore also show in the rivals list the caller still holds.
void AddBot(RaceData& race, const std::shared_ptr<RaceMember>& rival) { race.BotMembers.push_back(rival); }

/// The rivals that race: one, two or three from the front of the list. A longer list races no
/// more, since the placements stop at the third bot and a bot without a lane cannot start.
void AddRacingRivals(RaceData& race, const Rivals& rivals, ComplexityType complexity) {
    const std::size_t count = RivalsRacing(complexity);
    // The size test is a second guard: the factories that call this have passed CheckCall with
    // readsRivals set, so the first `count` entries exist and are not null.
    for (std::size_t i = 0; i < count && i < rivals.size(); ++i) AddBot(race, rivals[i]);
}

// Overwrites both the traffic set and the lane list, giving each of the four lanes the value 1.0.
// A branch that wants to keep the traffic the track came with must not call this.
void SetTrafficOnAllLanes(TrackData& track, std::string set) {
    track.TrafficSet = std::move(set);
    track.TrafficLanesData = {{kLane1, 1.0f}, {kLane2, 1.0f}, {kLane3, 1.0f}, {kLane4, 1.0f}};
}

std::string Pick(std::vector<std::string> names) { return Extensions::GetRandom(names); }

std::string NitroReplay() { return Pick({"nitro_01", "nitro_02", "nitro_03"}); }

// Crowd races and ghost runs share these counts. The time trial and the drag-and-race factory call
// the same generators with counts of their own, so a change here does not reach them.
void AddStreetPrizes(RaceData& race) {
    GenerateNitroLanes(race, 3, 1, 20);
    GenerateBonusPrizes(race, 4);
    GenerateBonusPrizes(race, 2, std::vector<std::string>{std::string(RaceBonusPrize::RAMP)});
}

}  // namespace

// Control runs from the call check through the track and the common fields to the rivals, their
// placement and the prizes. The switch indexes bots without testing the size, which holds because
// CheckCall has demanded, and AddRacingRivals has added, one, two or three rivals for the same
// difficulty.
std::shared_ptr<RaceData> GenerateRaceCrowdRaces(std::shared_ptr<DataModel::CarData> player, const Rivals& rivals,
                                                 ComplexityType complexity, bool autorace, const std::string& track) {
    if (!CheckCall("GenerateRaceCrowdRaces", complexity, rivals, true)) return nullptr;
    auto trackData = ChooseTrack(RaceOrigin::CrowdRaces, autorace, track);
    if (!trackData) return nullptr;
    auto race = NewRace(std::move(player), RaceOrigin::CrowdRaces, RaceStartType::Moving, RaceType::Regular, complexity,
                        trackData);
    // NewRace received a copy of the pointer, so this change and the traffic set below reach
    // race->Track as well.
    trackData->BotParametersTrigger = true;
    AddRacingRivals(*race, rivals, complexity);
    auto& bots = race->BotMembers;
    RaceMember& me = *race->PlayerMember;
    switch (complexity) {
        case ComplexityType::VERY_EASY:
            // Here the player gets the negative offset and the single bot stays at 0. At the other
            // difficulties the player is at 0 and the bots follow in steps of 0.0075, so the
            // smallest gap to the player is 0.0075 in each case.
            Place(me, kLane3, -0.0075f);
            Place(*bots[0], kLane3, 0, "lane_3_to_all_with_traffic_in_all_02");
            SetTrafficOnAllLanes(*trackData, "all_lanes_02");
            break;
        case ComplexityType::NORMAL:
            Place(me, kLane3, 0);
            Place(*bots[0], kLane4, 0.0075f, Pick({"lane_4_to_34_00", "lane_4_to_34_01"}));
            Place(*bots[1], kLane3, 0.015f, Pick({"lane_3_to_34_00", "lane_3_to_34_01"}));
            SetTrafficOnAllLanes(*trackData, "opposite_in_lanes_12");
            break;
        // Only HARD arrives here, since CheckCall has refused whatever is not VERY_EASY, NORMAL or
        // HARD. The default branches of the factories below rely on the same check.
        default:
            Place(me, kLane3, 0);
            Place(*bots[0], kLane4, 0.0075f, Pick({"lane_4_to_all_00", "lane_4_to_all_01"}));
            Place(*bots[1], kLane3, 0.015f, "lane_3_to_all_with_traffic_in_all_02");
            Place(*bots[2], kLane4, 0.0225f, "lane_4_to_all_with_traffic_in_all_02");
            break;  // the track's own traffic: none is set
    }
    // The number in the name counts the player too: one bot gives CrowdRaces2, three bots give
    // CrowdRaces4.
    switch (bots.size()) {
        case 1: race->prerenderSettings = "CrowdRaces2"; break;
        case 2: race->prerenderSettings = "CrowdRaces3"; break;
        case 3: race->prerenderSettings = "CrowdRaces4"; break;
        default: race->prerenderSettings = "CrowdRaces5"; break;  // never with the lists the factories take
    }
    AddStreetPrizes(*race);
    return race;
}

// Races a single rival, chosen from the list by difficulty, in the same lane as the player. The
// list must still be filled up to that rival, because CheckCall counts from the front.
std::shared_ptr<RaceData> GenerateGhostRun(std::shared_ptr<DataModel::CarData> player, const Rivals& rivals,
                                           ComplexityType complexity, bool autorace, const std::string& track) {
    if (!CheckCall("GenerateGhostRun", complexity, rivals, true)) return nullptr;
    auto trackData = ChooseTrack(RaceOrigin::GhostRaces, autorace, track);
    if (!trackData) return nullptr;
    auto race = NewRace(std::move(player), RaceOrigin::GhostRaces, RaceStartType::Standing, RaceType::Regular,
                        complexity, trackData);
    // VERY_EASY takes rival 0, NORMAL rival 1 and HARD rival 2 (3 - 1). The subtraction cannot
    // wrap, because CheckCall has already refused a difficulty that yields 0. ReplaceBotMembers
    // repeats this choice, so the two must change together.
    const std::size_t index = RivalsRacing(complexity) - 1;
    const auto& ghost = rivals[index];
    AddBot(*race, ghost);
    Place(*race->PlayerMember, kLane3, 0);
    switch (complexity) {
        case ComplexityType::VERY_EASY:
            Place(*ghost, kLane3, 0, "lane_3_to_all_02");
            SetTrafficOnAllLanes(*trackData, "all_lanes_02");
            break;
        case ComplexityType::NORMAL:
            Place(*ghost, kLane3, 0, Pick({"lane_3_to_34_00", "lane_3_to_34_01"}));
            SetTrafficOnAllLanes(*trackData, "opposite_in_lanes_12");
            break;
        default:
            Place(*ghost, kLane3, 0, "lane_3_to_all_with_traffic_in_all_00");
            SetTrafficOnAllLanes(*trackData, "all_lanes_00");
            break;
    }
    race->prerenderSettings = "TimeTrials2";
    ghost->IsGhost = CarVisualMode::WHITE_GHOST;
    // Has to follow the switch, where Place has written 0. The small value keeps the ghost's
    // offset from being equal to the player's, which is also 0 in the same lane.
    ghost->TimeOffset = 0.0001f;
    AddStreetPrizes(*race);
    return race;
}

// Adds no bots; rivals is only handed to CheckCall, which does not look into it here.
// ReplaceBotMembers accordingly answers false for this origin.
std::shared_ptr<RaceData> GenerateRaceTimeTrials(std::shared_ptr<DataModel::CarData> player, const Rivals& rivals,
                                                 ComplexityType complexity, bool autorace, const std::string& track) {
    if (!CheckCall("GenerateRaceTimeTrials", complexity, rivals, false)) return nullptr;
    auto trackData = ChooseTrack(RaceOrigin::TimeTrials, autorace, track);
    if (!trackData) return nullptr;
    // Looked up before the race is created, so a track without a row ends the call with nothing
    // built. The row is read again below for the time limit.
    const TrackConfig* row = RequireTrackRow("GenerateRaceTimeTrials", *trackData);
    if (!row) return nullptr;
    auto race = NewRace(std::move(player), RaceOrigin::TimeTrials, RaceStartType::Moving, RaceType::Regular, complexity,
                        trackData);
    RaceMember& me = *race->PlayerMember;
    switch (complexity) {
        case ComplexityType::VERY_EASY:
            SetTrafficOnAllLanes(*trackData, "all_lanes_02");
            me.TrajectoryId = kLane3;
            break;
        case ComplexityType::NORMAL:
            SetTrafficOnAllLanes(*trackData, "all_lanes_00");
            me.TrajectoryId = kLane4;
            break;
        default:
            SetTrafficOnAllLanes(*trackData, Pick({"all_lanes_00", "all_lanes_01", "all_lanes_02"}));
            me.TrajectoryId = kLane3;
            break;
    }
    GenerateNitroLanes(*race, 3, 1, 20);
    race->prerenderSettings = "TimeLimit";

    // Starts from the table's limit and lets the player's own record on this track replace it:
    // with maxTime 90 and a stored 72.5 the goal is 72.5. The record is taken without comparing
    // the two, the first match ends the search, and records without an id are skipped.
    float limit = row->maxTime;
    if (const DataModel::ProfileData* profile = GlobalData::Profile()) {
        for (const auto& record : profile->TrackRecord) {
            if (record.Id && *record.Id == row->id) {
                limit = record.Time;
                break;
            }
        }
    }
    race->Goal.Type = RaceGoalType::TimeLimit;
    race->Goal.SetParameter(0, limit);

    race->BonusPrizes.push_back(RaceBonusPrize{std::string(RaceBonusPrize::TIME), 1});
    race->BonusPrizes.push_back(RaceBonusPrize{std::string(RaceBonusPrize::TIME), 1});
    GenerateBonusPrizes(*race, 3);
    GenerateBonusPrizes(*race, 1, std::vector<std::string>{std::string(RaceBonusPrize::RAMP)});
    return race;
}

// Only lanes and replays are set for the bots here; time offsets, traffic and prizes are left as
// they are. The player stays in lane 3 at each difficulty, so no bot may be given that lane.
std::shared_ptr<RaceData> GenerateRaceDragRacers(std::shared_ptr<DataModel::CarData> player, const Rivals& rivals,
                                                 ComplexityType complexity, bool autorace, const std::string& track) {
    if (!CheckCall("GenerateRaceDragRacers", complexity, rivals, true)) return nullptr;
    auto trackData = ChooseTrack(RaceOrigin::DragRacers, autorace, track);
    if (!trackData) return nullptr;
    auto race = NewRace(std::move(player), RaceOrigin::DragRacers, RaceStartType::Standing, RaceType::Drag, complexity,
                        trackData);
    race->StartMinigame = true;
    race->PlayerMember->TrajectoryId = kLane3;
    // A reference taken while no bot has been added yet. It sees what AddBot pushes later, which a
    // copy would not.
    auto& bots = race->BotMembers;
    switch (complexity) {
        case ComplexityType::VERY_EASY:
            AddBot(*race, rivals[0]);
            bots[0]->TrajectoryId = kLane2;
            break;
        case ComplexityType::NORMAL:
            // The second rival goes in first: bot 0 is rivals[1] in lane 2, and bot 1 is rivals[0]
            // in lane 1. ReplaceBotMembers carries the same swap for this difficulty and must be
            // kept in step.
            AddBot(*race, rivals[1]);
            AddBot(*race, rivals[0]);
            bots[0]->TrajectoryId = kLane2;
            bots[1]->TrajectoryId = kLane1;
            break;
        default:
            AddRacingRivals(*race, rivals, complexity);
            bots[0]->TrajectoryId = kLane4;
            bots[1]->TrajectoryId = kLane1;
            bots[2]->TrajectoryId = kLane2;
            break;
    }
    // Draws anew for each bot, so two bots may run the same replay.
    for (const auto& bot : bots) bot->Replay = NitroReplay();
    race->prerenderSettings = "DragRacers" + std::to_string(bots.size() + 1);
    return race;
}

// Draws the lanes at random by the number of bots, then derives each replay from the lane. The
// order counts: rivals first, lanes second, replays last.
std::shared_ptr<RaceData> GenerateDragNRace(std::shared_ptr<DataModel::CarData> player, const Rivals& rivals,
                                            ComplexityType complexity, bool autorace, const std::string& track) {
    if (!CheckCall("GenerateDragNRace", complexity, rivals, true)) return nullptr;
    auto trackData = ChooseTrack(RaceOrigin::DragNRace, autorace, track);
    if (!trackData) return nullptr;
    auto race = NewRace(std::move(player), RaceOrigin::DragNRace, RaceStartType::Standing, RaceType::Regular, complexity,
                        trackData);
    trackData->ObstaclesSet = "var1";
    AddRacingRivals(*race, rivals, complexity);
    switch (complexity) {
        case ComplexityType::VERY_EASY: race->prerenderSettings = "DriftTrains2"; break;
        case ComplexityType::NORMAL: race->prerenderSettings = "DriftTrains3"; break;
        default: race->prerenderSettings = "DragNrace"; break;
    }

    auto& bots = race->BotMembers;
    RaceMember& me = *race->PlayerMember;
    if (bots.size() == 3) {
        // The bots take the lanes after the player's, wrapping from 4 back to 1.
        const int n = Extensions::GetRandom(std::vector<int>{1, 2, 3, 4});
        Place(me, Lane(n), 0);
        // For n = 3 the bots get 3 % 4 + 1 = 4, 4 % 4 + 1 = 1 and 5 % 4 + 1 = 2. These are the
        // three lanes after the player's, so the four cars never share one.
        for (std::size_t i = 0; i < bots.size(); ++i) bots[i]->TrajectoryId = Lane((n + static_cast<int>(i)) % 4 + 1);
    } else if (bots.size() == 2) {
        const int n = Extensions::GetRandom(std::vector<int>{1, 2, 3, 4});
        Place(me, Lane(n), 0);
        // With the player in an outer lane the bots fill both middle lanes. Otherwise bot 0 takes
        // the other middle lane and bot 1 one of the outer two: for n = 2 that is lane 3, and lane
        // 1 or 4. No lane is given out twice.
        if (n == 1 || n == 4) {
            bots[0]->TrajectoryId = kLane2;
            bots[1]->TrajectoryId = kLane3;
        } else {
            bots[0]->TrajectoryId = n == 2 ? kLane3 : kLane2;
            bots[1]->TrajectoryId = Lane(Extensions::GetRandom(std::vector<int>{1, 4}));
        }
    } else {
        // n is the lower of two neighbouring lanes and stops at 3, so that n + 1 still names a
        // lane. The second draw decides who gets which: n = 2 with r = 70 puts the player in lane
        // 2 and the bot in lane 3, while r = 10 swaps them.
        const int n = Extensions::GetRandom(std::vector<int>{1, 2, 3});
        const int r = engine::Random::Range(0, 100);
        me.TrajectoryId = Lane(r >= 51 ? n : n + 1);
        Place(*bots[0], Lane(r >= 51 ? n + 1 : n), 0);
    }
    // Builds the replay name from the final lane, for example lane_2_race_01, so it must come
    // after all lane assignments.
    for (const auto& bot : bots) bot->Replay = bot->TrajectoryId + "_race_01";

    GenerateNitroLanes(*race, 1, 1, 20);
    GenerateBonusPrizes(*race, 2);
    return race;
}

std::shared_ptr<RaceData> GenerateRaceDriftTrains(std::shared_ptr<DataModel::CarData> player, const Rivals& rivals,
                                                  ComplexityType complexity, bool autorace) {
    if (!CheckCall("GenerateRaceDriftTrains", complexity, rivals, true)) return nullptr;
    auto trackData = ChooseTrack(RaceOrigin::DriftTrains, autorace, std::string());
    if (!trackData) return nullptr;
    const TrackConfig* row = RequireTrackRow("GenerateRaceDriftTrains", *trackData);
    if (!row) return nullptr;
    // NewRace moves `player` away and leaves it null, but the rivals' parameters below are still
    // built from this car.
    const auto playerCar = player;
    auto race = NewRace(std::move(player), RaceOrigin::DriftTrains, RaceStartType::Moving, RaceType::Drift, complexity,
                        trackData);
    RaceMember& me = *race->PlayerMember;
    Place(me, kLane3, 0);
    if (me.Parameters) me.Parameters->NitroCoeff = 0;
    // The train drives the player's own car behind the player, whether it races or not.
    for (const auto& rival : rivals) {
        // CheckCall vouches only for the rivals that race. This loop visits the whole list, so a
        // null further back is possible and is skipped.
        if (!rival) continue;
        // Each rival gets a parameter object of its own in place of the one it came with; sharing
        // one would tie later changes to one car to the others. Without a player's car the
        // defaults are used.
        rival->Parameters = playerCar ? std::make_shared<RaceMemberParameters>(*playerCar)
                                      : std::make_shared<RaceMemberParameters>();
        rival->Parameters->NitroCoeff = 0;
        rival->Replay = "drift_00";
        rival->TrajectoryId = kLane3;
    }

    AddRacingRivals(*race, rivals, complexity);
    auto& bots = race->BotMembers;
    switch (complexity) {
        case ComplexityType::VERY_EASY: {
            // The whole train shares the player's lane, so only the offsets keep the cars apart.
            // The last bot added gets 0.0075 and earlier ones more: at HARD they read 0.024, 0.016
            // and 0.0075, the reverse of the crowd race, where the offsets grow with the index.
            bots[0]->TimeOffset = 0.0075f;
            race->Goal.Type = RaceGoalType::DriftPoints;
            // Three tenths rounded down, in whole numbers: a float product can land just below.
            const std::int64_t points = row->driftPoints;
            // The second form keeps rounding down for negative points, where plain division would
            // round towards zero: 95 gives 285 / 10 = 28, and -95 gives -(294 / 10) = -29. The
            // 64-bit type leaves room for the tripling.
            const std::int64_t target = points >= 0 ? points * 3 / 10 : -((-points * 3 + 9) / 10);
            race->Goal.SetParameter(0, static_cast<int>(target));
            break;
        }
        // From here on the goal's parameter is fixed and does not depend on the track. The track
        // row is demanded at these difficulties all the same, because the check runs before the
        // switch.
        case ComplexityType::NORMAL:
            bots[0]->TimeOffset = 0.016f;
            bots[1]->TimeOffset = 0.0075f;
            race->Goal.Type = RaceGoalType::DriftMetersContinuous;
            race->Goal.SetParameter(0, 10);
            break;
        default:
            bots[0]->TimeOffset = 0.024f;
            bots[1]->TimeOffset = 0.016f;
            bots[2]->TimeOffset = 0.0075f;
            race->Goal.Type = RaceGoalType::DriftZigZag;
            race->Goal.SetParameter(0, 5);
            break;
    }
    switch (bots.size()) {
        case 3: race->prerenderSettings = "DriftTrains4F"; break;
        case 2: race->prerenderSettings = "DriftTrains3F"; break;
        default: race->prerenderSettings = "DriftTrains2F"; break;
    }
    GenerateBonusPrizes(*race, 1);
    return race;
}

// Works in two passes: it first lists which rival belongs in which bot slot and checks each pair,
// then replaces. A failure therefore leaves the race unchanged. The pairs must mirror the order in
// which each factory adds its bots, or a retry would hand a placement to a different rival.
bool ReplaceBotMembers(RaceData& race, const Rivals& rivals) {
    std::vector<std::pair<std::size_t, std::size_t>> slots;  // bot slot, rival index
    const std::size_t bots = race.BotMembers.size();
    switch (race.Origin) {
        case RaceOrigin::CrowdRaces:
        case RaceOrigin::DragNRace:
        case RaceOrigin::DriftTrains:
            for (std::size_t i = 0; i < bots; ++i) slots.emplace_back(i, i);
            break;
        case RaceOrigin::GhostRaces:
            // At HARD this is {0, 2}: the only bot slot is filled from the third rival. The test
            // keeps an unresolved difficulty from turning 0 - 1 into a huge index.
            if (RivalsRacing(race.complexity) > 0) slots.emplace_back(0, RivalsRacing(race.complexity) - 1);
            break;
        case RaceOrigin::DragRacers:
            if (race.complexity == ComplexityType::VERY_EASY) {
                slots = {{0, 0}};
            } else if (race.complexity == ComplexityType::NORMAL) {
                // Mirrors the swapped order in which the drag factory adds its two bots at NORMAL.
                slots = {{0, 1}, {1, 0}};
            } else if (race.complexity == ComplexityType::HARD) {
                for (std::size_t i = 0; i < bots; ++i) slots.emplace_back(i, i);
            }
            break;
        default: return false;
    }
    const std::string what = ConvertUtils::ConvertToString(race.Origin) + " race at " + ComplexityName(race.complexity);
    // Reached with bots but no pairs when a ghost or drag race carries a difficulty outside the
    // three playable ones. With neither bots nor pairs there is nothing to replace, and the call
    // succeeds.
    if (slots.empty() && bots > 0) {
        Console::Error("[RaceGenerators] ReplaceBotMembers: a " + what + " has no rival placements");
        return false;
    }
    for (const auto& [slot, rival] : slots) {
        // Each bounds test stands before the indexing it protects. A null bot or rival counts as
        // missing too, although the message reports the plain list sizes.
        if (slot >= bots || !race.BotMembers[slot] || rival >= rivals.size() || !rivals[rival]) {
            Console::Error("[RaceGenerators] ReplaceBotMembers: a " + what + " puts rival " + std::to_string(rival) +
                           " into bot " + std::to_string(slot) + ", but there are " + std::to_string(bots) +
                           " bots and " + std::to_string(rivals.size()) + " rivals");
            return false;
        }
    }
    // Replaces the contents of the existing members, so the pointers in BotMembers stay the same
    // for whoever holds them.
    for (const auto& [slot, rival] : slots) race.BotMembers[slot]->Replace(*rivals[rival]);
    return true;
}

}  // namespace RaceGenerators
