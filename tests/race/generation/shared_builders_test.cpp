/** @file shared_builders_test.cpp Track records, goals, traffic densities, nitro rows, bonus prizes, race-kind words and free-ride settings. */
#include <gtest/gtest.h>

#include <set>

#include "generation_fixture.h"
#include "state/localization_manager.h"

using namespace generation_test;
using RaceGenerators::GenerateRaceGoal;

namespace {

using Builders = GenerationTest;

using Params = std::map<int, RaceGoalParameter>;

// The first word picks the goal type and the words after it become parameters keyed from 0, so
// "harvest", "5", "3" gives {0: 5, 1: 3}. An empty description and an unknown word both end at
// FinishFirst.
TEST_F(Builders, GoalsFromDescriptionArrays) {
    struct Case {
        std::vector<std::string> description;
        RaceGoalType type;
        Params parameters;
    };
    // A parameter is stored as an int when its text reads as one, else as the text itself. " -3 "
    // loses its blanks and becomes -3, "1.5" stays text, and "2147483648" stays text because it is
    // one above the largest 32-bit int.
    const std::vector<Case> cases{
        {{}, RaceGoalType::FinishFirst, {}},
        {{"timelimit", "45"}, RaceGoalType::TimeLimit, {{0, 45}}},
        {{"harvest", "5", "3"}, RaceGoalType::CheckpointsDynamic, {{0, 5}, {1, 3}}},
        {{"checkpoint", "10", "set_b"}, RaceGoalType::CheckpointsStatic, {{0, 10}, {1, "set_b"}}},
        // Goal words are exact: a capital keeps the default goal, but the parameters are stored.
        {{"Timelimit", "45"}, RaceGoalType::FinishFirst, {{0, 45}}},
        {{"slalom", " -3 "}, RaceGoalType::SlalomScore, {{0, -3}}},
        {{"damage", "1.5"}, RaceGoalType::LimitDamage, {{0, "1.5"}}},
        {{"killbots", "2147483648"}, RaceGoalType::DestroyRivals, {{0, "2147483648"}}},
        {{"parrot", "route_a"}, RaceGoalType::Parrot, {{0, "route_a"}}},
        {{"drift", "900"}, RaceGoalType::DriftPoints, {{0, 900}}},
        {{"unknown"}, RaceGoalType::FinishFirst, {}},
    };
    for (const auto& c : cases) {
        const RaceGoal goal = GenerateRaceGoal(c.description);
        // front() on an empty vector is undefined, so the empty description needs a label of its
        // own.
        const std::string label = c.description.empty() ? "(empty)" : c.description.front();
        EXPECT_EQ(goal.Type, c.type) << label;
        EXPECT_EQ(goal.Parameters, c.parameters) << label;
    }
}

// The position of the set name depends on the goal: parameter 1 for "checkpoint", parameter 0 for
// "parrot". The "harvest" and "timelimit" rows carry text in those same positions and must still
// leave the track alone.
TEST_F(Builders, TheCheckpointSetComesFromTheGoalThatNamesIt) {
    struct Case {
        std::vector<std::string> description;
        std::string set;
    };
    const std::vector<Case> cases{
        {{"checkpoint", "10", "set_b"}, "set_b"},
        {{"parrot", "route_a", "7"}, "route_a"},
        {{"harvest", "5", "set_c"}, "kept"},
        {{"timelimit", "set_d"}, "kept"},
    };
    for (const auto& c : cases) {
        TrackData track;
        // A preset value tells a call that wrote nothing apart from one that wrote an empty name.
        track.CheckpointSet = "kept";
        RaceGenerators::ApplyGoalCheckpointSet(GenerateRaceGoal(c.description), track);
        EXPECT_EQ(track.CheckpointSet, c.set) << c.description.front();
    }
}

// Lanes are numbered from 1 by position in the list. Text that is no number, or is empty, gives
// density 0 but still takes up its lane, which is why "2" in fourth place lands on lane_4 and not
// on lane_2.
TEST_F(Builders, TrafficDensitiesByLane) {
    using Lanes = std::map<std::string, float>;
    EXPECT_EQ(RaceGenerators::GenerateTrafficUsingLanes(std::vector<float>{0.5f, 1, 0}),
              (Lanes{{"lane_1", 0.5f}, {"lane_2", 1}, {"lane_3", 0}}));
    EXPECT_EQ(RaceGenerators::GenerateTrafficUsingLanes(std::vector<std::string>{"0.25", "busy", "", "2"}),
              (Lanes{{"lane_1", 0.25f}, {"lane_2", 0}, {"lane_3", 0}, {"lane_4", 2}}));
    EXPECT_TRUE(RaceGenerators::GenerateTrafficUsingLanes(std::vector<float>{}).empty());
    EXPECT_TRUE(RaceGenerators::GenerateTrafficUsingLanes(std::vector<std::string>{}).empty());
}

// With n rows, row r has its centre at (r + 0.5) / n of the track. For n = 3 that is 1/6, 1/2 and
// 5/6.
TEST_F(Builders, NitroRowsSitInTheMiddleOfEqualPartsOnOneLaneEach) {
    RaceData race;
    race.NitroLaneItems.push_back(NitroLane{});  // rows are appended after what is there
    RaceGenerators::GenerateNitroLanes(race, 3, 1, 20);
    // One item was there before and 3 rows of 20 follow, so 61. This is an ASSERT because the
    // loops below index up to item 60.
    ASSERT_EQ(race.NitroLaneItems.size(), 61u);
    const float centres[] = {1.0f / 6, 0.5f, 5.0f / 6};
    for (int row = 0; row < 3; ++row) {
        // The pickups of a row lie next to each other after the item that was there first, so row
        // 2 starts at 1 + 2 * 20 = 41.
        const NitroLane& first = race.NitroLaneItems[1 + row * 20];
        EXPECT_NEAR(first.timeCenterLane, centres[row], 1e-6f);
        EXPECT_GE(first.lane, 0);
        EXPECT_LE(first.lane, 3);
        for (int i = 0; i < 20; ++i) {
            const NitroLane& pickup = race.NitroLaneItems[1 + row * 20 + i];
            EXPECT_EQ(pickup.indexInLane, i);
            EXPECT_EQ(pickup.lane, first.lane);
            // Compared exactly, because all pickups of a row must carry the same centre. Only the
            // check against the computed fraction above needs a tolerance.
            EXPECT_EQ(pickup.timeCenterLane, first.timeCenterLane);
            EXPECT_EQ(pickup.pointsInLane, 20);
            EXPECT_EQ(pickup.amount, 1);
            EXPECT_FLOAT_EQ(pickup.distance, 0.0008f);
        }
    }

    RaceData none;
    // A row count of zero or below adds nothing.
    RaceGenerators::GenerateNitroLanes(none, 0, 1, 20);
    RaceGenerators::GenerateNitroLanes(none, -2, 1, 20);
    EXPECT_TRUE(none.NitroLaneItems.empty());

    // Every lane 0 to 3 is drawn, and no other.
    std::set<int> lanes;
    RaceData many;
    // One pickup per row makes this 200 separate lane draws, enough that a lane which can be drawn
    // is very unlikely to be missed.
    RaceGenerators::GenerateNitroLanes(many, 200, 1, 1);
    for (const auto& pickup : many.NitroLaneItems) lanes.insert(pickup.lane);
    EXPECT_EQ(lanes, (std::set<int>{0, 1, 2, 3}));
}

// Each id is asked for twice, first with no prize constants and then with all five set. RAMP and
// TIME have no constant in the map below and give 0 both times.
TEST_F(Builders, BonusPrizeAmountsAreTheirConstantsElseTheDefaults) {
    struct Case {
        const char* id;
        float withoutConstants;
        float withConstants;
    };
    const std::vector<Case> cases{
        {"GOLD", 1, 7}, {"SILVER", 10, 25}, {"CHIP", 1, 2}, {"CUPS", 5, 9}, {"XP", 3, 40}, {"RAMP", 0, 0}, {"TIME", 0, 0},
    };
    // The log is shared, so it is emptied first; the count of 0 below then speaks for these
    // lookups alone.
    Console::Clear();
    for (const auto& c : cases) EXPECT_EQ(RaceGenerators::BonusPrizeAmount(c.id), c.withoutConstants) << c.id;
    EXPECT_EQ(Console::GetFullConsoleLog().size(), 0u) << "a missing prize constant is no fault";

    // The constants are text and the amounts are numbers, so this also covers the conversion, as
    // "7" to 7.
    config->Constants_dic = {{"bonusPrizeGold", "7"}, {"bonusPrizeSilver", "25"}, {"bonusPrizeChip", "2"},
                             {"bonusPrizeCups", "9"}, {"bonusPrizeXp", "40"}};
    for (const auto& c : cases) EXPECT_EQ(RaceGenerators::BonusPrizeAmount(c.id), c.withConstants) << c.id;
}

// Each call inserts before what is already there. TIME is present first, then come four drawn
// defaults, then two RAMPs, which leaves RAMP, RAMP, four defaults, TIME: 7 in all.
TEST_F(Builders, BonusPrizesGoToTheFrontNewestFirst) {
    RaceData race;
    race.BonusPrizes.push_back({"TIME", 1});
    RaceGenerators::GenerateBonusPrizes(race, 4);
    RaceGenerators::GenerateBonusPrizes(race, 2, std::vector<std::string>{"RAMP"});
    ASSERT_EQ(race.BonusPrizes.size(), 7u);
    EXPECT_EQ(race.BonusPrizes[0], (RaceBonusPrize{"RAMP", 0}));
    EXPECT_EQ(race.BonusPrizes[1], (RaceBonusPrize{"RAMP", 0}));
    const std::set<std::string> defaults{"GOLD", "CHIP", "SILVER", "CUPS", "XP"};
    for (int i = 2; i < 6; ++i) {
        EXPECT_TRUE(defaults.count(race.BonusPrizes[i].id)) << race.BonusPrizes[i].id;
        // The drawn id varies, so the amount is compared with the lookup for that id and not with
        // a fixed number.
        EXPECT_EQ(race.BonusPrizes[i].amount, RaceGenerators::BonusPrizeAmount(race.BonusPrizes[i].id));
    }
    EXPECT_EQ(race.BonusPrizes[6], (RaceBonusPrize{"TIME", 1}));

    // Every default id is drawn in time.
    RaceData many;
    RaceGenerators::GenerateBonusPrizes(many, 200);
    std::set<std::string> drawn;
    for (const auto& prize : many.BonusPrizes) drawn.insert(prize.id);
    EXPECT_EQ(drawn, defaults);

    RaceData chips;
    chips.BonusPrizes.push_back({"GOLD", 1});
    // Chips go to the front too, ahead of the GOLD that was there, with the default amount of 1.
    RaceGenerators::GenerateChips(chips, 2);
    EXPECT_EQ(chips.BonusPrizes, (std::vector<RaceBonusPrize>{{"CHIP", 1}, {"CHIP", 1}, {"GOLD", 1}}));

    RaceData empty;
    // An explicitly empty id list means no prizes, even with a count of 3; it does not fall back
    // to the default ids.
    RaceGenerators::GenerateBonusPrizes(empty, 3, std::vector<std::string>{});
    EXPECT_TRUE(empty.BonusPrizes.empty());
}

// Several spellings lead to one short word, and the match is exact in case. "Race" and
// "DriftTrains" match nothing and come back unchanged, as does the empty string.
TEST_F(Builders, RaceKindWords) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"race", "race"},           {"crowdrace", "race"},       {"CrowdRaces", "race"},
        {"ghostrun", "ghostrun"},   {"GhostRaces", "ghostrun"},  {"timestrial", "timestrial"},
        {"TimeTrials", "timestrial"}, {"drag", "drag"},          {"DragRacers", "drag"},
        {"dragnrace", "dragnrace"}, {"DragNRace", "dragnrace"},  {"Race", "Race"},
        {"DriftTrains", "DriftTrains"}, {"", ""},
    };
    for (const auto& [input, word] : cases) EXPECT_EQ(RaceGenerators::GetRaceOriginTextFromString(input), word) << input;
}

TEST_F(Builders, FreeRideSettings) {
    EXPECT_EQ(RaceGenerators::GetFreeRideData(), (FreeRideData{18000, 30}));
}

TEST_F(Builders, TrackRecordsByIdAndByRow) {
    // The capital tells the two spellings apart: the lookup ignores case and outer blanks, but the
    // record must carry the id as the table spells it, not as the caller typed it.
    config->Tracks.front().id = "North";
    const auto byId = RaceGenerators::GenerateTrackData("  nORTH ");
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->Id, "North");
    EXPECT_EQ(byId->Scene, "Track_north");
    EXPECT_EQ(byId->Road, "road_north");
    // Everything but the three names keeps the record's defaults.
    TrackData expected;
    expected.Id = "North";
    expected.Scene = "Track_north";
    expected.Road = "road_north";
    EXPECT_EQ(*byId, expected);

    const auto byRow = RaceGenerators::GenerateTrackData(config->Tracks.back());
    ASSERT_TRUE(byRow);
    EXPECT_EQ(byRow->Id, "south");

    // An empty id asks for the first row and is no fault, so the error list below must still be
    // empty.
    const auto first = RaceGenerators::GenerateTrackData(std::string());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Id, "North");
    EXPECT_TRUE(errors.entries.empty());
}

TEST_F(Builders, AnUnknownTrackIsReportedAndGivesNone) {
    EXPECT_EQ(RaceGenerators::GenerateTrackData("nowhere"), nullptr);
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_EQ(errors.entries[0].text, LocalizationManager::Get("error_config_not_found", {"track nowhere"}));

    // With no rows left, an empty id gives a default record, whereas the unknown name above gave
    // null. Callers must tell the two apart.
    config->Tracks.clear();
    const auto none = RaceGenerators::GenerateTrackData(std::string());
    ASSERT_TRUE(none) << "callers without a track still get a record";
    EXPECT_EQ(*none, TrackData{});
}

}  // namespace
