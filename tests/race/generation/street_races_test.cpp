/** @file street_races_test.cpp The street race factories' placements at every difficulty, the rival swap, the track choice and the refused calls. */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "generation_fixture.h"
#include "race/race_record.h"
#include "state/localization_manager.h"

using namespace generation_test;
using namespace RaceGenerators;

namespace {

using Factory = std::function<std::shared_ptr<RaceData>(std::shared_ptr<DataModel::CarData>, const Rivals&,
                                                        ComplexityType, bool, const std::string&)>;

// The drift factory has no track parameter. This wrapper gives it the common signature and drops
// the track name, so a drift case called with "north" still takes its track from the rotation.
Factory Drift() {
    return [](std::shared_ptr<DataModel::CarData> player, const Rivals& rivals, ComplexityType c, bool autorace,
              const std::string&) { return GenerateRaceDriftTrains(std::move(player), rivals, c, autorace); };
}

using Names = std::set<std::string>;
// Each drag bot may get any of these three, whatever its lane.
const Names kNitroReplays{"nitro_01", "nitro_02", "nitro_03"};
// This allows every lane for drag-and-race cars. Which combinations may occur together is pinned
// by DragAndRaceLanesFollowThePlayersLane.
const Names kAnyLane{"lane_1", "lane_2", "lane_3", "lane_4"};
/// A drag-and-race bot drives its own lane's race replay.
const Names kLaneRaceReplay{"{lane}_race_01"};

// What one bot of a race must look like. Lanes and replays are sets because some are random picks:
// any member passes.
struct Bot {
    // Index into the rivals list given to the factory, not the place in BotMembers. At NORMAL the
    // drag race puts rival 1 into bot 0 and rival 0 into bot 1.
    int rival;
    Names lanes;
    float offset;
    Names replays;
    CarVisualMode look = CarVisualMode::DEFAULT;
};

// The expected outcome of one factory at one difficulty. Most tests below walk these rows, so a
// change to a factory's table has to be made here as well.
struct Case {
    const char* name;
    Factory factory;
    ComplexityType complexity;
    RaceOrigin origin;
    RaceStartType start;
    RaceType type;
    Names playerLanes;
    float playerOffset;
    std::vector<Bot> bots;
    Names trafficSets;  ///< {""}: no traffic set and no lane densities
    std::string preset;
    // Counted in rows of 20 pickups: 3 rows mean 60 entries in NitroLaneItems.
    std::size_t nitroRows;
    // Listed from front to back. Prizes are inserted at the front, so the first entry here is the
    // one generated last.
    std::vector<std::string> prizes;  ///< "*" is any default bonus prize
    RaceGoalType goal = RaceGoalType::FinishFirst;
};

// Six factories at three difficulties give 18 rows. Label joins name and difficulty into a key, so
// that pair must stay unique.
std::vector<Case> Cases() {
    using C = ComplexityType;
    const auto V = C::VERY_EASY;
    const auto N = C::NORMAL;
    const auto H = C::HARD;
    const std::vector<std::string> street{"RAMP", "RAMP", "*", "*", "*", "*"};
    const auto crowd = GenerateRaceCrowdRaces;
    const auto ghost = GenerateGhostRun;
    const auto trial = GenerateRaceTimeTrials;
    const auto drag = GenerateRaceDragRacers;
    const auto dnr = GenerateDragNRace;
    const auto W = CarVisualMode::WHITE_GHOST;
    const auto Crowd = RaceOrigin::CrowdRaces;
    const auto Ghost = RaceOrigin::GhostRaces;
    const auto Trial = RaceOrigin::TimeTrials;
    const auto DragR = RaceOrigin::DragRacers;
    const auto DnR = RaceOrigin::DragNRace;
    const auto DriftT = RaceOrigin::DriftTrains;
    const auto Moving = RaceStartType::Moving;
    const auto Standing = RaceStartType::Standing;
    const auto Reg = RaceType::Regular;
    // The number of rivals a factory needs follows from the highest rival index in its row, not
    // from its number of bots. The ghost race has one bot at each difficulty but takes rival 0, 1
    // or 2, so at HARD it needs a list of three.
    return {
        {"crowd", crowd, V, Crowd, Moving, Reg, {"lane_3"}, -0.0075f,
         {{0, {"lane_3"}, 0, {"lane_3_to_all_with_traffic_in_all_02"}}},
         {"all_lanes_02"}, "CrowdRaces2", 3, street},
        {"crowd", crowd, N, Crowd, Moving, Reg, {"lane_3"}, 0,
         {{0, {"lane_4"}, 0.0075f, {"lane_4_to_34_00", "lane_4_to_34_01"}},
          {1, {"lane_3"}, 0.015f, {"lane_3_to_34_00", "lane_3_to_34_01"}}},
         {"opposite_in_lanes_12"}, "CrowdRaces3", 3, street},
        {"crowd", crowd, H, Crowd, Moving, Reg, {"lane_3"}, 0,
         {{0, {"lane_4"}, 0.0075f, {"lane_4_to_all_00", "lane_4_to_all_01"}},
          {1, {"lane_3"}, 0.015f, {"lane_3_to_all_with_traffic_in_all_02"}},
          {2, {"lane_4"}, 0.0225f, {"lane_4_to_all_with_traffic_in_all_02"}}},
         {""}, "CrowdRaces4", 3, street},
        {"ghost", ghost, V, Ghost, Standing, Reg, {"lane_3"}, 0, {{0, {"lane_3"}, 0.0001f, {"lane_3_to_all_02"}, W}},
         {"all_lanes_02"}, "TimeTrials2", 3, street},
        {"ghost", ghost, N, Ghost, Standing, Reg, {"lane_3"}, 0,
         {{1, {"lane_3"}, 0.0001f, {"lane_3_to_34_00", "lane_3_to_34_01"}, W}},
         {"opposite_in_lanes_12"}, "TimeTrials2", 3, street},
        {"ghost", ghost, H, Ghost, Standing, Reg, {"lane_3"}, 0,
         {{2, {"lane_3"}, 0.0001f, {"lane_3_to_all_with_traffic_in_all_00"}, W}},
         {"all_lanes_00"}, "TimeTrials2", 3, street},
        {"trial", trial, V, Trial, Moving, Reg, {"lane_3"}, 0, {}, {"all_lanes_02"}, "TimeLimit", 3,
         {"RAMP", "*", "*", "*", "TIME", "TIME"}, RaceGoalType::TimeLimit},
        {"trial", trial, N, Trial, Moving, Reg, {"lane_4"}, 0, {}, {"all_lanes_00"}, "TimeLimit", 3,
         {"RAMP", "*", "*", "*", "TIME", "TIME"}, RaceGoalType::TimeLimit},
        {"trial", trial, H, Trial, Moving, Reg, {"lane_3"}, 0, {}, {"all_lanes_00", "all_lanes_01", "all_lanes_02"},
         "TimeLimit", 3, {"RAMP", "*", "*", "*", "TIME", "TIME"}, RaceGoalType::TimeLimit},
        {"drag", drag, V, DragR, Standing, RaceType::Drag, {"lane_3"}, 0, {{0, {"lane_2"}, 0, kNitroReplays}}, {""},
         "DragRacers2", 0, {}},
        {"drag", drag, N, DragR, Standing, RaceType::Drag, {"lane_3"}, 0,
         {{1, {"lane_2"}, 0, kNitroReplays}, {0, {"lane_1"}, 0, kNitroReplays}}, {""}, "DragRacers3", 0, {}},
        {"drag", drag, H, DragR, Standing, RaceType::Drag, {"lane_3"}, 0,
         {{0, {"lane_4"}, 0, kNitroReplays}, {1, {"lane_1"}, 0, kNitroReplays}, {2, {"lane_2"}, 0, kNitroReplays}},
         {""}, "DragRacers4", 0, {}},
        {"dragnrace", dnr, V, DnR, Standing, Reg, kAnyLane, 0, {{0, kAnyLane, 0, kLaneRaceReplay}}, {""},
         "DriftTrains2", 1, {"*", "*"}},
        {"dragnrace", dnr, N, DnR, Standing, Reg, kAnyLane, 0,
         {{0, kAnyLane, 0, kLaneRaceReplay}, {1, kAnyLane, 0, kLaneRaceReplay}}, {""}, "DriftTrains3", 1, {"*", "*"}},
        {"dragnrace", dnr, H, DnR, Standing, Reg, kAnyLane, 0,
         {{0, kAnyLane, 0, kLaneRaceReplay}, {1, kAnyLane, 0, kLaneRaceReplay}, {2, kAnyLane, 0, kLaneRaceReplay}},
         {""}, "DragNrace", 1, {"*", "*"}},
        {"drift", Drift(), V, DriftT, Moving, RaceType::Drift, {"lane_3"}, 0, {{0, {"lane_3"}, 0.0075f, {"drift_00"}}},
         {""}, "DriftTrains2F", 0, {"*"}, RaceGoalType::DriftPoints},
        {"drift", Drift(), N, DriftT, Moving, RaceType::Drift, {"lane_3"}, 0,
         {{0, {"lane_3"}, 0.016f, {"drift_00"}}, {1, {"lane_3"}, 0.0075f, {"drift_00"}}}, {""}, "DriftTrains3F", 0,
         {"*"}, RaceGoalType::DriftMetersContinuous},
        {"drift", Drift(), H, DriftT, Moving, RaceType::Drift, {"lane_3"}, 0,
         {{0, {"lane_3"}, 0.024f, {"drift_00"}}, {1, {"lane_3"}, 0.016f, {"drift_00"}},
          {2, {"lane_3"}, 0.0075f, {"drift_00"}}},
         {""}, "DriftTrains4F", 0, {"*"}, RaceGoalType::DriftZigZag},
    };
}

// Looks the value up in the name table. A value without a name gives "?", so a label can be built
// for any case.
std::string ComplexityName(ComplexityType complexity) {
    for (const auto& [value, name] : kComplexityTypeNames)
        if (value == complexity) return std::string(name);
    return "?";
}

// Besides marking failures, this text forms the map keys in EveryPickOfTheTablesIsDrawn, such as
// "crowd at NORMAL replays". Changing the format means changing those keys.
std::string Label(const Case& c) { return std::string(c.name) + " at " + ComplexityName(c.complexity); }

// Check compares one generated race with its row in the table. It reads the fixture's player and
// rivals, so the race must have been built from the same objects.
class StreetRaces : public GenerationTest {
protected:
    /// Every placement the case pins; several seeds, so each pick is seen more than once.
    void Check(const Case& c, const RaceData& race) {
        const std::string label = Label(c);
        EXPECT_EQ(race.Origin, c.origin) << label;
        EXPECT_EQ(race.StartType, c.start) << label;
        EXPECT_EQ(race.Type, c.type) << label;
        EXPECT_EQ(race.complexity, c.complexity) << label;
        EXPECT_EQ(race.StartMinigame, c.origin == RaceOrigin::DragRacers) << label;
        // The lines below dereference both pointers. A failed ASSERT leaves Check but not the
        // calling test, which goes on with its next seed.
        ASSERT_TRUE(race.PlayerMember && race.Track) << label;
        EXPECT_EQ(race.PlayerMember->MemberType, RaceMemberType::Player) << label;
        EXPECT_EQ(race.PlayerMember->CarData(), player) << label;
        EXPECT_TRUE(c.playerLanes.count(race.PlayerMember->TrajectoryId)) << label << ": " << race.PlayerMember->TrajectoryId;
        EXPECT_FLOAT_EQ(race.PlayerMember->TimeOffset, c.playerOffset) << label;

        ASSERT_EQ(race.BotMembers.size(), c.bots.size()) << label;
        // Starts with the player's lane, so a bot that shares it is caught by the first insert.
        // Only drag-and-race enforces this; a crowd race at NORMAL has the player and bot 1 on
        // lane_3, kept apart by their time offsets.
        std::set<std::string> lanes{race.PlayerMember->TrajectoryId};
        for (std::size_t i = 0; i < c.bots.size(); ++i) {
            const RaceMember& bot = *race.BotMembers[i];
            const Bot& want = c.bots[i];
            // Compares the pointers: the race must hold the very member the caller passed in, not
            // a copy.
            EXPECT_EQ(race.BotMembers[i], rivals[static_cast<std::size_t>(want.rival)]) << label << " bot " << i;
            EXPECT_TRUE(want.lanes.count(bot.TrajectoryId)) << label << " bot " << i << ": " << bot.TrajectoryId;
            EXPECT_FLOAT_EQ(bot.TimeOffset, want.offset) << label << " bot " << i;
            // This set is a marker and not a list of names. The expected replay is built from the
            // lane the bot really got, so a bot on lane_2 must drive "lane_2_race_01".
            if (want.replays == kLaneRaceReplay) {
                EXPECT_EQ(bot.Replay, bot.TrajectoryId + "_race_01") << label << " bot " << i;
                EXPECT_TRUE(lanes.insert(bot.TrajectoryId).second) << label << ": two cars on " << bot.TrajectoryId;
            } else {
                EXPECT_TRUE(want.replays.count(bot.Replay)) << label << " bot " << i << ": " << bot.Replay;
            }
            EXPECT_EQ(bot.IsGhost, want.look) << label << " bot " << i;
        }

        const TrackData& track = *race.Track;
        EXPECT_TRUE(c.trafficSets.count(track.TrafficSet)) << label << ": " << track.TrafficSet;
        // The traffic set and the lane densities go together: without a set there are no
        // densities, and with one all four lanes have density 1.
        if (track.TrafficSet.empty()) {
            EXPECT_TRUE(track.TrafficLanesData.empty()) << label;
        } else {
            EXPECT_EQ(track.TrafficLanesData,
                      (std::map<std::string, float>{{"lane_1", 1}, {"lane_2", 1}, {"lane_3", 1}, {"lane_4", 1}}))
                << label;
        }
        EXPECT_EQ(track.BotParametersTrigger, c.origin == RaceOrigin::CrowdRaces) << label;
        EXPECT_EQ(track.ObstaclesSet, c.origin == RaceOrigin::DragNRace ? "var1" : "") << label;
        EXPECT_EQ(race.prerenderSettings, c.preset) << label;
        EXPECT_EQ(race.NitroLaneItems.size(), c.nitroRows * 20) << label;

        ASSERT_EQ(race.BonusPrizes.size(), c.prizes.size()) << label;
        const Names defaults(kDefaultBonusPrizes.begin(), kDefaultBonusPrizes.end());
        for (std::size_t i = 0; i < c.prizes.size(); ++i) {
            const auto& prize = race.BonusPrizes[i];
            if (c.prizes[i] == "*") EXPECT_TRUE(defaults.count(prize.id)) << label << " prize " << i << ": " << prize.id;
            else EXPECT_EQ(prize.id, c.prizes[i]) << label << " prize " << i;
            // TIME is the exception, with an amount of 1 in the race although BonusPrizeAmount
            // gives 0 for it. The other ids must carry what the lookup returns.
            EXPECT_EQ(prize.amount, prize.id == "TIME" ? 1.0f : BonusPrizeAmount(prize.id)) << label << " prize " << i;
        }
        EXPECT_EQ(race.Goal.Type, c.goal) << label;
        // Time and drift goals have parameters that depend on the track or the profile; the tests
        // for those two kinds check them.
        if (c.goal == RaceGoalType::FinishFirst) {
            EXPECT_TRUE(race.Goal.Parameters.empty()) << label;
        }
    }
};

// Runs each row with 12 fixed seeds, so a failure can be repeated exactly.
TEST_F(StreetRaces, EveryFactoryPlacesItsRacersAsItsTableSays) {
    for (const Case& c : Cases()) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            engine::Random::Seed(seed);
            // The factories write into the members they get. With members left over from the
            // previous seed, a lane or replay the factory forgot to set could still hold the right
            // value.
            rivals = NewRivals();
            const auto race = c.factory(player, rivals, c.complexity, false, "north");
            ASSERT_TRUE(race) << Label(c);
            Check(c, *race);
        }
    }
    EXPECT_TRUE(errors.entries.empty());
}

// The counterpart to Check, which accepts any allowed pick: here each alternative must really turn
// up, so a pick that is stuck on one value fails.
TEST_F(StreetRaces, EveryPickOfTheTablesIsDrawn) {
    std::map<std::string, Names> seen;
    for (const Case& c : Cases()) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            engine::Random::Seed(seed);
            rivals = NewRivals();
            const auto race = c.factory(player, rivals, c.complexity, false, "north");
            ASSERT_TRUE(race);
            // The names of all bots of a case go into one set, so the crowd race at NORMAL must
            // show two replays for each of its two bots, four in total.
            for (const auto& bot : race->BotMembers) seen[Label(c) + " replays"].insert(bot->Replay);
            seen[Label(c) + " traffic"].insert(race->Track->TrafficSet);
        }
    }
    // operator[] makes an empty set for an unknown key, so a label that no longer matches shows up
    // as a failed comparison.
    EXPECT_EQ(seen["crowd at NORMAL replays"],
              (Names{"lane_4_to_34_00", "lane_4_to_34_01", "lane_3_to_34_00", "lane_3_to_34_01"}));
    EXPECT_EQ(seen["crowd at HARD replays"],
              (Names{"lane_4_to_all_00", "lane_4_to_all_01", "lane_3_to_all_with_traffic_in_all_02",
                     "lane_4_to_all_with_traffic_in_all_02"}));
    EXPECT_EQ(seen["ghost at NORMAL replays"], (Names{"lane_3_to_34_00", "lane_3_to_34_01"}));
    EXPECT_EQ(seen["trial at HARD traffic"], (Names{"all_lanes_00", "all_lanes_01", "all_lanes_02"}));
    EXPECT_EQ(seen["drag at HARD replays"], kNitroReplays);
}

// Records the lanes of a whole race together, player first. Checking each car alone would accept
// combinations that the factory must not make.
TEST_F(StreetRaces, DragAndRaceLanesFollowThePlayersLane) {
    using Placement = std::vector<std::string>;  // player, then bots
    std::map<ComplexityType, std::set<Placement>> seen;
    for (ComplexityType c : Complexities) {
        // There are six possible placements at VERY_EASY and NORMAL and four at HARD. The sets are
        // compared exactly, so there must be seeds enough to draw every one.
        for (unsigned seed = 1; seed <= 120; ++seed) {
            engine::Random::Seed(seed);
            rivals = NewRivals();
            const auto race = GenerateDragNRace(player, rivals, c, false, "north");
            ASSERT_TRUE(race);
            Placement placement{race->PlayerMember->TrajectoryId};
            for (const auto& bot : race->BotMembers) placement.push_back(bot->TrajectoryId);
            seen[c].insert(placement);
        }
    }
    // One bot: neighbouring lanes, either way round (lane n drawn from 1 to 3).
    EXPECT_EQ(seen[ComplexityType::VERY_EASY],
              (std::set<Placement>{{"lane_1", "lane_2"}, {"lane_2", "lane_1"}, {"lane_2", "lane_3"},
                                   {"lane_3", "lane_2"}, {"lane_3", "lane_4"}, {"lane_4", "lane_3"}}));
    // With the player on an outer lane, the bots take lanes 2 and 3. With the player on a middle
    // lane, bot 0 takes the other middle lane and bot 1 either outer one.
    EXPECT_EQ(seen[ComplexityType::NORMAL],
              (std::set<Placement>{{"lane_1", "lane_2", "lane_3"}, {"lane_4", "lane_2", "lane_3"},
                                   {"lane_2", "lane_3", "lane_1"}, {"lane_2", "lane_3", "lane_4"},
                                   {"lane_3", "lane_2", "lane_1"}, {"lane_3", "lane_2", "lane_4"}}));
    // The cars fill all four lanes in rising order from the player's and wrap after lane 4. A
    // player on lane_3 is followed by lane_4, lane_1 and lane_2.
    EXPECT_EQ(seen[ComplexityType::HARD],
              (std::set<Placement>{{"lane_1", "lane_2", "lane_3", "lane_4"}, {"lane_2", "lane_3", "lane_4", "lane_1"},
                                   {"lane_3", "lane_4", "lane_1", "lane_2"}, {"lane_4", "lane_1", "lane_2", "lane_3"}}));
}

// The goal's parameter 0 is the time to beat. Without a record it is the limit of the track, here
// 50; once the profile holds a record for that track, the record replaces it.
TEST_F(StreetRaces, ATimeTrialRacesTheRecordElseTheTracksLimit) {
    auto trial = GenerateRaceTimeTrials(player, {}, ComplexityType::NORMAL, false, "north");
    ASSERT_TRUE(trial);
    EXPECT_TRUE(trial->Goal.GetParameter(0).IsFloat());
    EXPECT_FLOAT_EQ(trial->Goal.GetParameterAsFloat(0), 50);

    // The record of the other track goes in first, so a lookup that took the first entry and
    // ignored the id would give 31.5 and fail.
    profile().TrackRecord.push_back({std::string("south"), 31.5f});
    profile().TrackRecord.push_back({std::string("north"), 42.25f});
    trial = GenerateRaceTimeTrials(player, {}, ComplexityType::NORMAL, false, "north");
    ASSERT_TRUE(trial);
    EXPECT_FLOAT_EQ(trial->Goal.GetParameterAsFloat(0), 42.25f);
}

TEST_F(StreetRaces, DriftTrainsDriveThePlayersCarAndAimAtTheTracksPoints) {
    // Track points and the target expected at VERY_EASY, which is 30 percent with the fraction
    // dropped: 2600 gives 780, and 7 gives 2.1, so 2.
    const std::vector<std::pair<int, int>> targets{{1000, 300}, {2600, 780}, {7, 2}, {0, 0}};
    for (const auto& [points, target] : targets) {
        config->Tracks[0].driftPoints = points;
        config->Tracks[1].driftPoints = points;
        const auto race = GenerateRaceDriftTrains(player, rivals, ComplexityType::VERY_EASY, true);
        ASSERT_TRUE(race);
        EXPECT_EQ(race->Track->Id, "north") << "an automatic race takes the first track";
        ASSERT_TRUE(race->Goal.GetParameter(0).IsInt());
        EXPECT_EQ(race->Goal.GetParameterAsInt(0), target) << points;
    }
    // The last pair left driftPoints at 0 on both tracks, so the 10 at NORMAL and the 5 at HARD
    // cannot come from the points; they are fixed targets.
    const auto race = GenerateRaceDriftTrains(player, rivals, ComplexityType::NORMAL, false);
    ASSERT_TRUE(race);
    EXPECT_EQ(race->Goal.GetParameterAsInt(0), 10);
    EXPECT_EQ(GenerateRaceDriftTrains(player, rivals, ComplexityType::HARD, false)->Goal.GetParameterAsInt(0), 5);

    EXPECT_EQ(race->PlayerMember->Parameters->NitroCoeff, 0);
    // The parameters expected of every rival are those of the player's car with nitro turned off,
    // the same as the player races with. Whatever car a rival came with plays no part.
    RaceMemberParameters own(*player);
    own.NitroCoeff = 0;
    // The rival left out at NORMAL is set up too, as the factory does for every rival.
    for (const auto& rival : rivals) {
        EXPECT_EQ(*rival->Parameters, own);
        EXPECT_EQ(rival->Replay, "drift_00");
        EXPECT_EQ(rival->TrajectoryId, "lane_3");
    }
}

// Each series gets a different number of wins, so a factory that reads the series of another kind
// gives a wrong number. MetaData holds the count as JSON.
TEST_F(StreetRaces, TheSeriesWinsOfTheKindGoIntoTheMetaData) {
    profile().SeriesCrowdRaces.Wins = 1;
    profile().SeriesGhostRaces.Wins = 2;
    profile().SeriesTimeRaces.Wins = 3;
    profile().SeriesDragRaces.Wins = 4;
    profile().SeriesDragNRace.Wins = 5;
    profile().SeriesDriftRaces.Wins = 6;
    const std::vector<std::pair<Factory, int>> cases{{GenerateRaceCrowdRaces, 1}, {GenerateGhostRun, 2},
                                                     {GenerateRaceTimeTrials, 3}, {GenerateRaceDragRacers, 4},
                                                     {GenerateDragNRace, 5},      {Drift(), 6}};
    for (const auto& [factory, wins] : cases) {
        // An automatic race without a track name takes the first track, so none of these calls
        // depends on how far a rotation has moved.
        const auto race = factory(player, rivals, ComplexityType::HARD, true, "");
        ASSERT_TRUE(race);
        EXPECT_EQ(race->MetaData, SerializeExtensions::Json(wins)) << ConvertUtils::ConvertToString(race->Origin);
    }
}

// The three sources are tried in this order: a name wins even in an automatic race, as in the
// first call, where it also matches despite the blank and the capitals.
TEST_F(StreetRaces, TheTrackIsTheOneNamedElseTheFirstForTheButtonElseTheNextOfTheRotation) {
    EXPECT_EQ(GenerateRaceCrowdRaces(player, rivals, ComplexityType::NORMAL, true, " NORTH")->Track->Id, "north");
    EXPECT_EQ(GenerateRaceCrowdRaces(player, rivals, ComplexityType::NORMAL, false, "south")->Track->Id, "south");
    EXPECT_EQ(GenerateRaceCrowdRaces(player, rivals, ComplexityType::NORMAL, true, "")->Track->Id, "north");
    EXPECT_TRUE(profile().TracksRace.empty()) << "a named track or an automatic race leaves the rotation alone";

    // With no name and no automatic race the rotation decides. Each call moves it on and adds the
    // chosen id to the profile's list for that kind, so the order of these two calls matters.
    const auto first = GenerateRaceCrowdRaces(player, rivals, ComplexityType::NORMAL, false, "");
    const auto second = GenerateRaceCrowdRaces(player, rivals, ComplexityType::NORMAL, false, "");
    EXPECT_EQ(first->Track->Id, "south");
    EXPECT_EQ(second->Track->Id, "north");
    EXPECT_EQ(profile().TracksRace, (std::vector<std::string>{"south", "north"}));
    // Each kind keeps its own list: the ghost race begins at south although the crowd races have
    // just gone through both tracks.
    EXPECT_EQ(GenerateGhostRun(player, rivals, ComplexityType::NORMAL, false, "")->Track->Id, "south");
    EXPECT_EQ(profile().TracksGhostrun, (std::vector<std::string>{"south"}));
    EXPECT_EQ(first->Track->Scene, "Track_south");
    EXPECT_EQ(first->Track->Road, "road_south");
}

// A refused call returns null and logs the factory, the difficulty and, when rivals are lacking,
// how many are needed and how many were given.
TEST_F(StreetRaces, RefusedCallsGiveNoRaceAndSayWhy) {
    struct Case {
        Factory factory;
        ComplexityType complexity;
        std::size_t rivals;
        const char* logged;
    };
    // AUTO is refused even with enough rivals, as it names no row of the tables. The value 2 has
    // no name in the enum, so the log shows the bare number.
    const std::vector<Case> cases{
        {GenerateRaceCrowdRaces, ComplexityType::AUTO, 3, "GenerateRaceCrowdRaces cannot build a race at AUTO"},
        {GenerateGhostRun, ComplexityType::HARD, 2, "GenerateGhostRun at HARD needs 3 rivals, but the list holds 2"},
        {GenerateRaceDragRacers, ComplexityType::NORMAL, 1, "GenerateRaceDragRacers at NORMAL needs 2 rivals"},
        {GenerateDragNRace, ComplexityType::VERY_EASY, 0, "GenerateDragNRace at VERY_EASY needs 1 rival, but the list holds 0"},
        {Drift(), ComplexityType::HARD, 2, "GenerateRaceDriftTrains at HARD needs 3 rivals"},
        {GenerateRaceTimeTrials, static_cast<ComplexityType>(2), 3, "GenerateRaceTimeTrials cannot build a race at 2"},
    };
    for (const auto& c : cases) {
        // Without this, a message from an earlier case could satisfy the check.
        Console::Clear();
        Rivals few(rivals.begin(), rivals.begin() + static_cast<std::ptrdiff_t>(c.rivals));
        EXPECT_EQ(c.factory(player, few, c.complexity, false, "north"), nullptr) << c.logged;
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
    }
    // A hole in the list counts as its end.
    Rivals holed{rivals[0], nullptr, rivals[2]};
    // The list has three places, but only rival 0 stands before the hole. That is one short of the
    // two needed at NORMAL, although place 2 is filled.
    EXPECT_EQ(GenerateRaceCrowdRaces(player, holed, ComplexityType::NORMAL, false, "north"), nullptr);
    EXPECT_TRUE(profile().TracksRace.empty()) << "a refused call does not turn the rotation";
    EXPECT_TRUE(errors.entries.empty()) << "caller faults are logged, not shown to the player";
    // The time trial races no rival, so it needs none.
    EXPECT_TRUE(GenerateRaceTimeTrials(player, {}, ComplexityType::HARD, false, "north"));
}

// A fourth rival must be left out and not become a bot without a place. A bot with an empty lane
// would mean that one slipped in.
TEST_F(StreetRaces, ALongerRivalsListStillRacesTheTablesBots) {
    rivals.push_back(Rival());
    for (const Case& c : Cases()) {
        // HARD has the largest fields, so it comes closest to using up the list.
        if (c.complexity != ComplexityType::HARD) continue;
        const auto race = c.factory(player, rivals, c.complexity, false, "north");
        ASSERT_TRUE(race) << Label(c);
        EXPECT_EQ(race->BotMembers.size(), c.bots.size()) << Label(c);
        for (const auto& bot : race->BotMembers) EXPECT_FALSE(bot->TrajectoryId.empty()) << Label(c);
    }
}

// A lookup can fail in two ways: a name that is not in the table, or a rotation that finds no
// track for the kind and answers an empty id. Both give null and an error entry.
TEST_F(StreetRaces, AnUnknownTrackOrOneWithoutARowGivesNoRace) {
    EXPECT_EQ(GenerateRaceCrowdRaces(player, rivals, ComplexityType::NORMAL, false, "nowhere"), nullptr);
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_EQ(errors.entries[0].text, LocalizationManager::Get("error_config_not_found", {"track nowhere"}));

    // No track runs drift trains or time trials: the rotation answers an empty row.
    for (auto& track : config->Tracks) track.drift = track.timestrial = 0;
    // Drops the entry from the unknown name, so the count of 2 below means one for each of the two
    // calls.
    errors.entries.clear();
    EXPECT_EQ(GenerateRaceDriftTrains(player, rivals, ComplexityType::VERY_EASY, false), nullptr);
    EXPECT_EQ(GenerateRaceTimeTrials(player, rivals, ComplexityType::VERY_EASY, false, ""), nullptr);
    EXPECT_EQ(errors.entries.size(), 2u);
    EXPECT_TRUE(Logged("GenerateRaceDriftTrains: the track '' has no row in the track table"));
    EXPECT_TRUE(Logged("GenerateRaceTimeTrials: the track '' has no row in the track table"));
}

// A retry swaps the driver of a slot, that is car, info and parameters, and keeps the slot's lane,
// replay, offset and look.
TEST_F(StreetRaces, ARetryPutsNewRivalsIntoTheSameSlots) {
    for (const Case& c : Cases()) {
        engine::Random::Seed(3);
        rivals = NewRivals();
        const auto race = c.factory(player, rivals, c.complexity, false, "north");
        ASSERT_TRUE(race);
        struct Slot {
            std::string lane, replay;
            float offset;
            CarVisualMode look;
        };
        // These are copies because ReplaceBotMembers changes the race in place; read afterwards,
        // the old values could no longer be compared.
        std::vector<Slot> before;
        for (const auto& bot : race->BotMembers) before.push_back({bot->TrajectoryId, bot->Replay, bot->TimeOffset, bot->IsGhost});

        const Rivals next = NewRivals();
        // A time trial has no bots to replace, so the call returns false and the loop below does
        // nothing for it.
        EXPECT_EQ(ReplaceBotMembers(*race, next), c.origin != RaceOrigin::TimeTrials) << Label(c);
        for (std::size_t i = 0; i < c.bots.size(); ++i) {
            const RaceMember& bot = *race->BotMembers[i];
            // The new rivals go through the same index table as the first ones: in the drag race
            // at NORMAL, bot 0 gets next[1] and bot 1 gets next[0].
            const RaceMember& rival = *next[static_cast<std::size_t>(c.bots[i].rival)];
            EXPECT_EQ(bot.CarData(), rival.CarData()) << Label(c) << " bot " << i;
            EXPECT_EQ(bot.Info, rival.Info) << Label(c) << " bot " << i;
            EXPECT_EQ(bot.Parameters, rival.Parameters) << Label(c) << " bot " << i;
            EXPECT_EQ(bot.TrajectoryId, before[i].lane) << Label(c) << " bot " << i;
            EXPECT_EQ(bot.Replay, before[i].replay) << Label(c) << " bot " << i;
            EXPECT_EQ(bot.TimeOffset, before[i].offset) << Label(c) << " bot " << i;
            EXPECT_EQ(bot.IsGhost, before[i].look) << Label(c) << " bot " << i;
        }
    }
}

// The swap is all or nothing. Two rivals would do for bots 0 and 1, but bot 2 needs rival 2, so
// none of the three is touched.
TEST_F(StreetRaces, ARetryWithTooFewRivalsOrOfAnotherOriginChangesNothing) {
    const auto race = GenerateRaceCrowdRaces(player, rivals, ComplexityType::HARD, false, "north");
    const Rivals two{Rival(), Rival()};
    EXPECT_FALSE(ReplaceBotMembers(*race, two));
    EXPECT_TRUE(Logged("ReplaceBotMembers: a CrowdRaces race at HARD puts rival 2 into bot 2"));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(race->BotMembers[i], rivals[i]);
    // Equal pointers do not show a member that was changed in place, so the car is compared as
    // well.
    EXPECT_EQ(race->BotMembers[0]->CarData(), rivals[0]->CarData());

    RaceData tour;
    // Tour is not a street race, so the call has no table to place rivals by. It returns false and
    // the bot keeps its car, even though enough rivals are offered.
    tour.Origin = RaceOrigin::Tour;
    tour.BotMembers = {rivals[0]};
    const auto car = rivals[0]->CarData();
    EXPECT_FALSE(ReplaceBotMembers(tour, NewRivals()));
    EXPECT_EQ(tour.BotMembers[0]->CarData(), car);
}

// Builds each case twice from equal starting conditions and compares the written text. The text is
// also read back and must describe the same race.
TEST_F(StreetRaces, TheSameSeedGivesTheSameRecordWhichReadsBack) {
    for (const Case& c : Cases()) {
        const Rivals prepared = NewRivals();
        std::string texts[2];
        for (auto& text : texts) {
            // The empty track name below makes the factory take the next track of the rotation,
            // whose state is in the profile. With the profile of the first run, the second could
            // land on another track and the texts would differ.
            user = std::make_shared<UserData>();
            GlobalData::UserProfile = user;
            // The factories place the members they are given, so each run gets its own.
            Rivals own;
            for (const auto& rival : prepared) own.push_back(std::make_shared<RaceMember>(*rival));
            // Seeded just before the factory, so both runs draw the same numbers from the same
            // point.
            engine::Random::Seed(77);
            const auto race = c.factory(player, own, c.complexity, false, "");
            ASSERT_TRUE(race);
            text = RaceRecord::Write(*race);
            const auto back = RaceRecord::Read(text, "generated.race");
            EXPECT_TRUE(RaceRecord::SameRace(*race, *back)) << Label(c);
        }
        EXPECT_EQ(texts[0], texts[1]) << Label(c);
    }
}

}  // namespace
