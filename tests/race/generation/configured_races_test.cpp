/** @file configured_races_test.cpp The races built from configuration rows and from the profile, and tournament races, on the built-in configuration. */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "engine/random.h"
#include "profile/car_data_extensions_params.h"
#include "profile/user_data.h"
#include "race/car_data_extensions_race.h"
#include "race/generation/race_generators.h"
#include "race/generation/replay_utils.h"
#include "race/nickname_generator.h"
#include "race/race_record.h"
#include "race/track/track_utility.h"

using namespace RaceGenerators;

namespace {

// Runs the race generators on built-in configuration rows and on the profile, checks the fields
// they fill, and confirms that most races survive being written as text and read back. The fixture
// seeds the random source, loads the configuration and installs a user with one active car as the
// global profile. Tests then change rows, constants or profile fields and call a generator. An
// ErrorEvents object made before a call collects the errors it reports. TournamentRacesTest adds a
// row of a chosen kind and a tournament record at a chosen step.
class ConfiguredRacesTest : public testing_support::GlobalsTest {
protected:
    ConfiguredRacesTest() {
        // A fixed seed makes the random picks repeat from run to run.
        engine::Random::Seed(23);
        GlobalData::LoadConfigurations(true, true);
        // Cases change a row or a constant of this test's own loaded copy.
        config = const_cast<Configurations*>(GlobalData::Configurations.get());
        user = std::make_shared<UserData>();
        GlobalData::UserProfile = user;
        player = ConfigurationsExtensions::ToCarData(*config->Cars_dic.at("hatch_gt"));
        // A known id lets a later test see whether a generator has renamed the saved car.
        player->Id = "saved_car";
        player->IsActive = true;
        player->Stars = 2;
        user->Cars.push_back(player);
        // Has to equal the model of the car added above, as the active car is looked up by model.
        profile().ActiveCarModel = "hatch_gt";
    }
    // Clears the global pointer so that the next test does not find this user.
    ~ConfiguredRacesTest() override { GlobalData::UserProfile.reset(); }

    DataModel::ProfileData& profile() { return *user->UserProfileData; }

    const TourConfig& Tour(int chapter, int number) const {
        // The result is dereferenced unchecked, so the chapter and number must exist in the loaded
        // rows.
        return *std::find_if(config->Tour.begin(), config->Tour.end(),
                             [&](const TourConfig& t) { return t.chapter == chapter && t.number == number; });
    }

    // A failed ASSERT in here leaves this helper but not the calling test, which goes on with its
    // next line.
    static void ExpectReadsBack(const RaceData& race) {
        std::shared_ptr<RaceData> read;
        ASSERT_NO_THROW(read = RaceRecord::Read(RaceRecord::Write(race), "generated"));
        EXPECT_TRUE(read && RaceRecord::SameRace(race, *read));
    }

    // Not owned: it points into the object held by GlobalData::Configurations and is valid as long
    // as that object stays loaded.
    Configurations* config = nullptr;
    std::shared_ptr<UserData> user;
    std::shared_ptr<DataModel::CarData> player;
};

TEST_F(ConfiguredRacesTest, TourRivalsComeInTheirRangeStrongestFirstWithRivalOnesSettings) {
    // In chapter 1 the row number is also the number of rivals, so the three rows cover one, two
    // and three bots.
    for (int number : {1, 2, 3}) {
        const TourConfig& row = Tour(1, number);
        auto race = GenerateRace(row, player);
        ASSERT_TRUE(race) << number;
        EXPECT_EQ(race->Origin, RaceOrigin::Tour);
        ASSERT_EQ(race->BotMembers.size(), static_cast<std::size_t>(number));
        for (std::size_t i = 1; i < race->BotMembers.size(); ++i)
            EXPECT_GE(CarDataExtensions::GetCog(*race->BotMembers[i - 1]), CarDataExtensions::GetCog(*race->BotMembers[i]));
        // The bots are sorted before this, so the first one is the strongest, and it is that one
        // which gets the trajectory and replay of rival 1.
        EXPECT_EQ(race->BotMembers[0]->TrajectoryId, row.rival1Trajectory);
        EXPECT_TRUE(race->BotMembers[0]->IsAuto);  // "auto"
        // The word "auto" becomes the IsAuto flag and is not kept as a replay name.
        EXPECT_EQ(race->BotMembers[0]->Replay, "");
        EXPECT_EQ(race->PlayerMember->TrajectoryId, row.playerTrajectory);
        ExpectReadsBack(*race);
    }
    // Works on a copy, which leaves the loaded row as it was for the lookups.
    TourConfig strong = Tour(1, 1);
    strong.rival1cog = "1000";
    strong.rival1Replay = "lane_1_to_all_00";
    auto race = GenerateRace(strong, player);
    ASSERT_TRUE(race);
    const int cog = CarDataExtensions::GetCog(*race->BotMembers[0]);
    // The car is fitted to the wanted 1000 within 5 percent either way, not exactly.
    EXPECT_TRUE(cog >= 950 && cog <= 1050) << cog;
    // A named replay turns the flag off and is passed on unchanged.
    EXPECT_FALSE(race->BotMembers[0]->IsAuto);
    EXPECT_EQ(race->BotMembers[0]->Replay, "lane_1_to_all_00");
    const BotConfig& bot = *std::find_if(config->Bots.begin(), config->Bots.end(),
                                         [&](const BotConfig& b) { return b.id == strong.rival1; });
    EXPECT_EQ(race->BotMembers[0]->Info->Nickname, bot.name);
}

TEST_F(ConfiguredRacesTest, EveryBuiltInRowBuildsARaceThatReadsBack) {
    // Stays alive over all the loops, so one error from any row fails the check at the end.
    testing_support::ErrorEvents errors;
    std::vector<std::shared_ptr<RaceData>> races;
    for (const auto& row : config->Tour) races.push_back(GenerateRace(row, player));
    for (const auto& row : config->Career) {
        races.push_back(GenerateRace(row, player));
        EXPECT_TRUE(GenerateRivals(row, player)) << row.number;
    }
    // This generator takes its rival from the caller, here a bot in the player's own car.
    for (const auto& row : config->MonoSeries)
        races.push_back(GenerateRace(row, player, std::make_shared<RaceMember>(player, RaceMemberType::Bot)));
    for (const auto& row : config->Championship) races.push_back(GenerateChampionshipRace(row, player));
    // No player car is passed, since the row names the car to drive.
    for (const auto& row : config->TestDrive) races.push_back(GenerateRace(row));
    // A blank record, so each tournament row is built from the same unstarted state.
    DataModel::TournamentData record;
    for (const auto& row : config->Tournament) races.push_back(GenerateRace(row, record, player));
    races.push_back(GenerateRaceTutorial(player));
    for (const auto& race : races) {
        ASSERT_TRUE(race && race->PlayerMember && race->Track);
        ExpectReadsBack(*race);
    }
    // The message is put together only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(errors.entries.empty()) << errors.entries.front().techInfo;
    // Donuts data is not a RaceData, so it is checked for presence and not read back.
    EXPECT_TRUE(GenerateRaceDonuts());
}

TEST_F(ConfiguredRacesTest, TourRowsWithAGapOrAnUnknownBotGiveNoRace) {
    TourConfig gap = Tour(1, 3);
    // Rival 2 loses its value while rival 3 keeps its own, which makes a hole in the row.
    gap.rival2cog = "";
    TourConfig unknown = Tour(1, 1);
    unknown.rival1 = "bot_nobody";
    TourConfig badStart = Tour(1, 1);
    // The rivals are fine here; the start type alone has to stop the race.
    badStart.startType = 7;
    for (const TourConfig* row : {&gap, &unknown, &badStart}) {
        // A new collector for each row, so the count of one applies to that row by itself.
        testing_support::ErrorEvents errors;
        EXPECT_FALSE(GenerateRace(*row, player));
        ASSERT_EQ(errors.entries.size(), 1u);
        // The search text ends at the dash because the rows differ in number but share chapter 1.
        EXPECT_NE(errors.entries[0].techInfo.find("Tour row 1-"), std::string::npos) << errors.entries[0].techInfo;
    }
}

TEST_F(ConfiguredRacesTest, CareerRacesSetTheJammerAndScaleTheirRivalsOnThePlayersCar) {
    // A copy of the second career row, whose two police entries switch the jammer on at speed 0.5.
    // With a single entry the same row gives no jammer and speed 0.
    CareerConfig row = config->Career[1];
    ASSERT_EQ(row.police.size(), 2u);
    auto race = GenerateRace(row, player);
    ASSERT_TRUE(race);
    EXPECT_TRUE(race->Track->Jammer);
    EXPECT_FLOAT_EQ(race->Track->JammerChargeSpeed, 0.5f);
    // The race itself comes without bots; the rivals of this row are made by GenerateRivals.
    EXPECT_TRUE(race->BotMembers.empty());
    row.police = {"police"};
    race = GenerateRace(row, player);
    EXPECT_FALSE(race->Track->Jammer);
    EXPECT_FLOAT_EQ(race->Track->JammerChargeSpeed, 0);

    // The first number goes to power, nitro, grip and gearbox, the second to weight. They differ
    // so that a swap would show.
    row.rival1Params = {1.1f, 0.9f};
    const auto rivals = GenerateRivals(row, player);
    ASSERT_TRUE(rivals && !rivals->empty());
    // The base values are those of the player's car, so a rival keeps pace with whatever the
    // player drives.
    RaceMemberParameters expected(*player);
    expected.PowerCoeff = expected.NitroCoeff = expected.GripCoeff = expected.GearboxCoeff = 1.1f;
    expected.WeightCoeff = 0.9f;
    EXPECT_EQ(*rivals->front()->Parameters, expected);
    EXPECT_EQ(rivals->front()->TrajectoryId, row.rival1Trajectory);

    row.rival1 = "bot_nobody";
    testing_support::ErrorEvents errors;
    // One unknown rival gives no list at all rather than a shorter one, and one error.
    EXPECT_FALSE(GenerateRivals(row, player));
    EXPECT_EQ(errors.entries.size(), 1u);
}

// Two sources meet here. The track and the number of rivals follow the first career row, while the
// start, player replay, traffic and preset are the tutorial's own. Unlike the ordinary career race
// above, this one already contains its bots.
TEST_F(ConfiguredRacesTest, TheTutorialRaceIsTheFirstCareerRowOnTheTutorialSettings) {
    auto race = GenerateRaceTutorial(player);
    ASSERT_TRUE(race);
    EXPECT_TRUE(race->IsTutorialEnabled);
    EXPECT_EQ(race->StartType, RaceStartType::CameraOnTail);
    EXPECT_EQ(race->PlayerMember->Replay, "lane_3_tutorial");
    EXPECT_TRUE(race->Track->BotParametersTrigger);
    EXPECT_EQ(race->Track->TrafficSet, "tutorial");
    EXPECT_EQ(race->Track->TrafficLanesData.size(), 4u);
    EXPECT_EQ(race->prerenderSettings, "CrowdRaces4");
    EXPECT_EQ(race->BotMembers.size(), config->Career.front().GetAllRivalsConfig().size());
    EXPECT_EQ(race->Track->Id, config->Career.front().trackId);
    ExpectReadsBack(*race);
}

TEST_F(ConfiguredRacesTest, TheReplaysTheRowsAndTheTutorialNameAreListedForTheBuild) {
    // The build records what this lists: every replay a generated race asks for must be on it.
    config->Career.front().rival1Replay = "career_ghost";
    // With no rival in this slot the replay named beside it is never asked for, so it must stay
    // off the list.
    config->Career.front().rival3 = "";
    config->Career.front().rival3Replay = "unused_slot";
    TourConfig& tour = config->Tour.front();
    tour.rival1 = tour.rival2 = "bot_01";
    tour.rival1Replay = "tour_ghost";
    // "auto" asks for no recorded replay, so it must not be listed as a name.
    tour.rival2Replay = "auto";
    tour.rival3 = "";
    tour.rival3Replay = "unused_tour_slot";
    // Holds an empty name and one already used by the career row; the first must be skipped and
    // the second listed once.
    config->MonoSeries.front().rivalReplay = {"mono_a", "", "mono_b", "career_ghost"};
    const std::vector<std::string> named = ReplayUtils::NamedReplays(*config);
    // Counts instead of searching, so a name listed twice fails as well.
    auto listed = [&named](const std::string& name) { return std::count(named.begin(), named.end(), name); };

    auto tutorial = GenerateRaceTutorial(player);
    ASSERT_TRUE(tutorial);
    // The tutorial's replay is set by its generator and stands in none of the rows edited here.
    // Checking the name taken from the generated race keeps the two in step if it changes.
    EXPECT_EQ(listed(tutorial->PlayerMember->Replay), 1);
    for (const std::string name : {"career_ghost", "tour_ghost", "mono_a", "mono_b"}) EXPECT_EQ(listed(name), 1) << name;
    for (const std::string name : {"", "auto", "unused_slot", "unused_tour_slot"}) EXPECT_EQ(listed(name), 0) << name;
}

TEST_F(ConfiguredRacesTest, MonoSeriesAndChampionshipRacesByKind) {
    struct Case {
        std::string kind;
        RaceType type;
        std::string monoPreset;
    };
    for (const Case& c : std::vector<Case>{{"drag", RaceType::Drag, "DragRacers2"},
                                           {"crowdrace", RaceType::Regular, "CrowdRaces2"},
                                           {"dragnrace", RaceType::Regular, "DriftTrains2F"}}) {
        // Copies the row, so each kind starts from the loaded values.
        MonoSeriesConfig mono = config->MonoSeries.front();
        mono.raceType = c.kind;
        auto rival = std::make_shared<RaceMember>(player, RaceMemberType::Bot);
        auto race = GenerateRace(mono, player, rival);
        ASSERT_TRUE(race) << c.kind;
        EXPECT_EQ(race->Type, c.type);
        EXPECT_EQ(race->prerenderSettings, c.monoPreset);
        // Stays off for drag too, whereas a tournament drag race turns it on.
        EXPECT_FALSE(race->StartMinigame);
        ASSERT_EQ(race->BotMembers.size(), 1u);
        EXPECT_EQ(race->BotMembers[0]->TrajectoryId, mono.rivalTrajectory);
        // The replay is picked from the row's list, so the test accepts any member of it.
        EXPECT_NE(std::find(mono.rivalReplay.begin(), mono.rivalReplay.end(), race->BotMembers[0]->Replay),
                  mono.rivalReplay.end());
        EXPECT_EQ(race->DescriptionKey, "monoseries_race_description");

        ChampionshipConfig champ = config->Championship.front();
        champ.raceType = c.kind;
        race = GenerateChampionshipRace(champ, player);
        ASSERT_TRUE(race) << c.kind;
        EXPECT_EQ(race->Origin, RaceOrigin::Championship);
        EXPECT_EQ(race->Type, c.type);
        // The preset is the same for all three kinds, unlike in the mono series.
        EXPECT_EQ(race->prerenderSettings, "TimeLimit");
        EXPECT_TRUE(race->BotMembers.empty());
        ExpectReadsBack(*race);
    }
    // The built-in two-line title.
    const MonoSeriesConfig& twoLines = config->MonoSeries.back();
    auto race = GenerateRace(twoLines, player, std::make_shared<RaceMember>(player, RaceMemberType::Bot));
    ASSERT_TRUE(race);
    // The two lines arrive joined by one space.
    EXPECT_EQ(race->TitleKey, "SUPER SUNDAY");

    MonoSeriesConfig empty = config->MonoSeries.front();
    // With no replay to pick from there is no race, and the error names the row and the field.
    empty.rivalReplay.clear();
    testing_support::ErrorEvents errors;
    EXPECT_FALSE(GenerateRace(empty, player, std::make_shared<RaceMember>(player, RaceMemberType::Bot)));
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_NE(errors.entries[0].techInfo.find("MonoSeries row 1 field rivalReplay"), std::string::npos);
}

TEST_F(ConfiguredRacesTest, TheTestDriveBotDrivesACopyOfTheTestedCar) {
    const TestDriveConfig& row = config->TestDrive.front();
    auto race = GenerateRace(row);
    ASSERT_TRUE(race && race->PlayerMember);
    const auto& car = race->PlayerMember->CarData();
    EXPECT_EQ(car->Model, row.car);
    EXPECT_EQ(car->Stars, 5);
    const auto level = std::find_if(config->CarLevels.begin(), config->CarLevels.end(),
                                    [](const CarLevelConfig& l) { return l.index == 50; });
    // Checked before the level is read below; without a row for level 50 there would be nothing to
    // dereference.
    ASSERT_NE(level, config->CarLevels.end());
    // The car is raised to level 50 by giving it the least experience that level asks for, stored
    // in FinishCount.
    EXPECT_EQ(car->FinishCount, level->minExp);
    ASSERT_EQ(race->BotMembers.size(), 1u);
    // Refers into the race, so it must not be used after race is assigned again below.
    const auto& bot = *race->BotMembers[0];
    // Compares pointers: the bot needs a car object of its own, because its id becomes "bot" and
    // would otherwise change the player's car as well.
    EXPECT_NE(bot.CarData(), car);
    EXPECT_EQ(bot.CarData()->Id, "bot");
    EXPECT_EQ(bot.CarData()->Model, car->Model);
    EXPECT_EQ(bot.CarData()->Stars, 5);
    EXPECT_EQ(bot.TrajectoryId, "lane_3");
    EXPECT_EQ(bot.Replay, "lane_4_to_34_01");
    EXPECT_EQ(race->PlayerMember->TrajectoryId, "lane_4");
    ExpectReadsBack(*race);

    TestDriveConfig unknown = row;
    unknown.car = "no_such_car";
    testing_support::ErrorEvents errors;
    race = GenerateRace(unknown);
    // Unlike a faulty tour row, an unknown car still gives a race, but one without a player.
    // Callers have to check both.
    ASSERT_TRUE(race);
    EXPECT_FALSE(race->PlayerMember);
    EXPECT_EQ(errors.entries.size(), 1u);
}

TEST_F(ConfiguredRacesTest, DonutsTakeTheRowAfterTheWinsElseTheLast) {
    // Rows count from zero, so one win leads to the second row.
    profile().SeriesDonuts.Wins = 1;
    auto donuts = GenerateRaceDonuts();
    ASSERT_TRUE(donuts);
    EXPECT_EQ(donuts->toWin, config->Donuts[1].nDonut);
    // With three wins the last row is expected, so a player who has won them all still gets a
    // race.
    profile().SeriesDonuts.Wins = 3;
    donuts = GenerateRaceDonuts();
    EXPECT_EQ(donuts->toWin, config->Donuts.back().nDonut);
    EXPECT_EQ(donuts->type, DonutsType::TwoPoints);

    std::shared_ptr<DataModel::CarData> started;
    CarFilter filter = GenerateFilterDonuts([&](std::shared_ptr<DataModel::CarData> car, const DonutsData&) { started = car; });
    EXPECT_EQ(filter.models, (std::vector<std::string>{"hatch_gt"}));
    // An empty selection must not start anything.
    filter.onSelected("");
    EXPECT_FALSE(started);
    filter.onSelected("hatch_gt");
    // The callback receives the user's own car object, not a copy.
    EXPECT_EQ(started, player);
}

TEST_F(ConfiguredRacesTest, TheDebugRaceFallbackBotDrivesACopyAndTheSavedCarKeepsItsId) {
    // The second bot id has no row. It falls back to a copy of the player's car instead of
    // cancelling the race, as a tour row would.
    auto race = GenerateDebugRace("docks", player, {"bot_01", "bot_nobody"});
    ASSERT_TRUE(race);
    ASSERT_EQ(race->BotMembers.size(), 2u);
    // The fallback sets the copy's id to the model name. On a shared object that would overwrite
    // the id of the saved car.
    EXPECT_EQ(race->BotMembers[1]->CarData()->Id, "hatch_gt");
    EXPECT_NE(race->BotMembers[1]->CarData(), player);
    EXPECT_EQ(player->Id, "saved_car");
    // Shown over its car: the model by name.
    EXPECT_EQ(race->BotMembers[1]->Info->Nickname, "Hatch GT");
    EXPECT_EQ(race->Origin, RaceOrigin::Random);
    ExpectReadsBack(*race);
}

TEST_F(ConfiguredRacesTest, TheDuelRivalDrawsItsCoefficientsFromTheConstant) {
    auto race = GenerateDuelRace();
    ASSERT_TRUE(race);
    ASSERT_EQ(race->BotMembers.size(), 1u);
    const auto& p = *race->BotMembers[0]->Parameters;
    EXPECT_TRUE(p.PowerCoeff >= 0.9f && p.PowerCoeff <= 1.05f) << p.PowerCoeff;
    // One draw serves both power and grip; weight is drawn from its own range.
    EXPECT_EQ(p.PowerCoeff, p.GripCoeff);
    EXPECT_TRUE(p.WeightCoeff >= 0.95f && p.WeightCoeff <= 1.05f) << p.WeightCoeff;
    EXPECT_EQ(race->PlayerMember->TrajectoryId, "lane_2");
    EXPECT_EQ(race->BotMembers[0]->TrajectoryId, "lane_3");
    ExpectReadsBack(*race);

    // The constant holds a low and a high bound for each of two ranges. With three numbers the
    // second range has no upper end, so no race is built.
    config->Constants_dic["raceRegularRivalStats"] = "0.9, 1.05, 0.95";
    testing_support::ErrorEvents errors;
    EXPECT_FALSE(GenerateDuelRace());
    EXPECT_EQ(errors.entries.size(), 1u);
}

TEST_F(ConfiguredRacesTest, TheBrakeRaceCarriesTheBrakeSeriesWins) {
    profile().SeriesBrakeRaces.Wins = 4;
    auto race = GenerateRaceBrake(player);
    ASSERT_TRUE(race);
    EXPECT_EQ(race->Type, RaceType::Brake);
    // The wins travel inside the race, so they are fixed when it is generated.
    EXPECT_EQ(race->MetaData, 4);
    ExpectReadsBack(*race);
}

// --- tournaments --------------------------------------------------------------------------------

class TournamentRacesTest : public ConfiguredRacesTest {
protected:
    // Returns a copy, so changing its kind or prizes does not touch the loaded row.
    TournamentConfig Row(const std::string& kind) const {
        TournamentConfig row = config->Tournament.front();
        row.raceType = kind;
        return row;
    }
    // Stores the record in the profile as well as returning it, since GenerateTournamentRivals is
    // given no record and finds the progress there. The current id and the record's id must match.
    // Each call replaces the earlier list.
    DataModel::TournamentData Record(int progress) {
        profile().CurrentTournamentID = "t";
        DataModel::TournamentData record;
        record.TournamentID = "t";
        record.Progress = progress;
        profile().SeriesTournaments = {record};
        return record;
    }
};

TEST_F(TournamentRacesTest, RivalsAreThreeOtherActiveModelsWeakestFirst) {
    // The models are drawn at random, so the rules are tried on ten draws.
    for (int i = 0; i < 10; ++i) {
        const auto rivals = GenerateTournamentRivals(Row("race"), player);
        ASSERT_TRUE(rivals && rivals->size() == 3);
        std::set<std::string> models;
        for (const auto& r : *rivals) models.insert(r->CarData()->Model.value_or(""));
        EXPECT_EQ(models.size(), 3u);
        // The player's own model must not come up as a rival.
        EXPECT_FALSE(models.contains("hatch_gt"));
        EXPECT_FALSE(models.contains("d_c"));
        // The order runs from weakest to strongest, the reverse of the tour races.
        EXPECT_LE(CarDataExtensions::GetCog(*(*rivals)[0]), CarDataExtensions::GetCog(*(*rivals)[1]));
        EXPECT_LE(CarDataExtensions::GetCog(*(*rivals)[1]), CarDataExtensions::GetCog(*(*rivals)[2]));
    }
    // Leaves three active models, one of them the player's. The two others cannot fill three
    // places without a repeat, so the result is no list and one error.
    for (auto& car : config->Cars)
        if (car.id != "hatch_gt" && car.id != "compact_rs" && car.id != "coupe_84") car.active = 0;
    testing_support::ErrorEvents errors;
    EXPECT_FALSE(GenerateTournamentRivals(Row("race"), player));
    EXPECT_EQ(errors.entries.size(), 1u);
}

TEST_F(TournamentRacesTest, RivalsAreHalfwayAlongTheRangesHalfwayThroughTheTournament) {
    TournamentConfig row = Row("race");
    // Ten prizes make ten steps, so a progress of 5 is exactly half and each value lies midway
    // between the two ends of its range.
    row.prizeSilver = std::vector<int>(10, 100);
    // The returned copy is not needed; the call is made for what it stores in the profile.
    Record(5);
    const auto rivals = GenerateTournamentRivals(row, player);
    ASSERT_TRUE(rivals);
    for (const auto& r : *rivals) {
        EXPECT_FLOAT_EQ(r->Parameters->Power, (row.enginePower[0] + row.enginePower[1]) / 2.0f);
        EXPECT_FLOAT_EQ(r->Parameters->Weight, (row.mass[0] + row.mass[1]) / 2.0f);
    }
}

TEST_F(TournamentRacesTest, RaceStepsPlaceTheRivalsByTheTable) {
    struct Bot {
        std::string lane;
        float offset;
    };
    struct Case {
        int progress;
        float playerOffset;
        std::vector<Bot> bots;
        std::string traffic;
        std::string preset;
    };
    // The number of rivals grows with the progress: one at step 0, two at step 1, three at steps
    // 3, 4 and 7. At step 0 the player has the negative offset and the rival 0; after that the
    // player stands at 0 and the rivals have rising positive offsets. A lane may appear twice, as
    // its two bots are set apart by their offsets.
    for (const Case& c : std::vector<Case>{
             {0, -0.0075f, {{"lane_3", 0}}, "all_lanes_00", "CrowdRaces2"},
             {1, 0, {{"lane_4", 0.0075f}, {"lane_3", 0.015f}}, "opposite_in_lanes_12", "CrowdRaces3"},
             {3, 0, {{"lane_2", 0.007f}, {"lane_4", 0.009f}, {"lane_3", 0.015f}}, "cross_1", "CrowdRaces5"},
             {4, 0, {{"lane_2", 0.0075f}, {"lane_3", 0.015f}, {"lane_2", 0.0225f}}, "cross_1", "CrowdRaces4"},
             {7, 0, {{"lane_4", 0.0075f}, {"lane_3", 0.015f}, {"lane_4", 0.0225f}}, "cross_1", "CrowdRaces5"},
         }) {
        // Both arguments are complete before the generator runs, so the profile already holds this
        // step's record.
        auto race = GenerateRace(Row("race"), Record(c.progress), player);
        ASSERT_TRUE(race) << c.progress;
        EXPECT_EQ(race->StartType, RaceStartType::Moving);
        EXPECT_EQ(race->PlayerMember->TrajectoryId, "lane_3");
        EXPECT_FLOAT_EQ(race->PlayerMember->TimeOffset, c.playerOffset) << c.progress;
        ASSERT_EQ(race->BotMembers.size(), c.bots.size()) << c.progress;
        for (std::size_t i = 0; i < c.bots.size(); ++i) {
            EXPECT_EQ(race->BotMembers[i]->TrajectoryId, c.bots[i].lane) << c.progress << " bot " << i;
            EXPECT_FLOAT_EQ(race->BotMembers[i]->TimeOffset, c.bots[i].offset) << c.progress << " bot " << i;
            // A match at position 0 is a prefix test: the replay has to begin in the lane the bot
            // is placed in.
            EXPECT_EQ(race->BotMembers[i]->Replay.rfind(c.bots[i].lane + "_to_", 0), 0u) << race->BotMembers[i]->Replay;
        }
        EXPECT_EQ(race->Track->TrafficSet, c.traffic);
        EXPECT_EQ(race->prerenderSettings, c.preset);
        ExpectReadsBack(*race);
    }
}

TEST_F(TournamentRacesTest, DragAndDragNRaceSteps) {
    auto race = GenerateRace(Row("drag"), Record(2), player);
    ASSERT_TRUE(race);
    EXPECT_EQ(race->Type, RaceType::Drag);
    EXPECT_TRUE(race->StartMinigame);
    ASSERT_EQ(race->BotMembers.size(), 3u);
    // Drag rivals take these lanes in this fixed order.
    const std::vector<std::string> lanes{"lane_2", "lane_1", "lane_4"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(race->BotMembers[i]->TrajectoryId, lanes[i]);
        EXPECT_EQ(race->BotMembers[i]->Replay.rfind("nitro_0", 0), 0u);
    }
    EXPECT_EQ(race->prerenderSettings, "DragRacers4");
    // The number in the preset follows the cars on the track: two bots and the player give 3,
    // three bots give 4.
    race = GenerateRace(Row("drag"), Record(1), player);
    EXPECT_EQ(race->BotMembers.size(), 2u);
    EXPECT_EQ(race->prerenderSettings, "DragRacers3");

    race = GenerateRace(Row("dragnrace"), Record(0), player);
    ASSERT_TRUE(race);
    ASSERT_EQ(race->BotMembers.size(), 1u);
    EXPECT_EQ(race->prerenderSettings, "DriftTrains2F");
    EXPECT_EQ(race->Track->ObstaclesSet, "var1");
    // The replay name is built from the bot's lane, so the check holds whichever lane was drawn.
    EXPECT_EQ(race->BotMembers[0]->Replay, race->BotMembers[0]->TrajectoryId + "_race_01");
    EXPECT_NE(race->BotMembers[0]->TrajectoryId, race->PlayerMember->TrajectoryId);
    race = GenerateRace(Row("dragnrace"), Record(2), player);
    EXPECT_EQ(race->BotMembers.size(), 3u);
    EXPECT_EQ(race->prerenderSettings, "DragNRace");

    testing_support::ErrorEvents errors;
    // A race type the tournament does not know gives no race and one error.
    EXPECT_FALSE(GenerateRace(Row("drift"), Record(0), player));
    EXPECT_EQ(errors.entries.size(), 1u);
}

TEST_F(TournamentRacesTest, OneSeedGivesTheSameRaceTwice) {
    NicknameGenerator::GenerateNickname();  // built from the random source on its first use
    // Puts back everything a run uses up: the random sequence, the saved track counter, the list
    // of used tracks and the tournament record. Without these resets the second race could get
    // another track or other rivals.
    const auto once = [&] {
        engine::Random::Seed(99);
        TrackUtility::SaveCounter(RaceOrigin::CrowdRaces, 0);
        TrackUtility::CleanUsedTrack(RaceOrigin::CrowdRaces);
        return GenerateRace(Row("race"), Record(3), player);
    };
    auto a = once();
    auto b = once();
    ASSERT_TRUE(a && b);
    // The name generator's letter chains go on from call to call within one process; a fresh
    // process (the command line) prints the same names too.
    for (const auto* race : {a.get(), b.get()})
        for (const auto& bot : race->BotMembers) bot->Info->Nickname.reset();
    EXPECT_TRUE(RaceRecord::SameRace(*a, *b));
    // Equal races must also give identical text, so the order of what is written may not vary.
    EXPECT_EQ(RaceRecord::Write(*a), RaceRecord::Write(*b));
}

}  // namespace
