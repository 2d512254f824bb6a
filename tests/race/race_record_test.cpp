/** @file race_record_test.cpp The race record file: round trips, the documented example, and refused files. */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "race/race_record.h"
#include "race_fixture.h"

using namespace race_test;

namespace {

using Record = RaceTest;

// Returns the message of a refused record, or an empty string when it was accepted. Any other kind
// of exception passes through and fails the test.
std::string ErrorOf(const std::string& text) {
    try {
        RaceRecord::Read(text, "test.race");
    } catch (const RaceRecord::RaceRecordError& e) {
        return e.what();
    }
    return "";
}

/// A bot record with the given extra members of its own.
std::string WithBots(const std::string& bots) { return R"({"BotMembers": [)" + bots + "]}"; }

// Fills the race with values that differ from the defaults, so a field lost in writing or reading
// does not go unnoticed by coming back as its default.
TEST_F(Record, EveryFieldWritesAndReadsBackTheSame) {
    RaceData race;
    race.StartType = RaceStartType::Moving;
    race.Goal.Type = RaceGoalType::CheckpointsDynamic;
    race.Goal.SetParameter(0, 4);
    // A whole number stored as a float is the delicate case: it must not come back as an integer.
    race.Goal.SetParameter(1, 45.0f);
    race.Goal.SetParameter(2, "text");
    race.IsTutorialEnabled = true;
    race.BonusPrizes = {{"GOLD", 50}, {"TIME", 2.5f}};
    NitroLane nitro;
    nitro.amount = 0.3f;
    nitro.timeCenterLane = 0.4f;
    nitro.pointsInLane = 3;
    nitro.indexInLane = 1;
    nitro.lane = 2;
    nitro.distance = 0.01f;
    race.NitroLaneItems = {nitro};
    race.TitleKey = "race_title";
    race.Origin = RaceOrigin::auto_;
    race.Type = RaceType::Drift;
    race.MetaData = SerializeExtensions::Json{{"mission", 3}, {"rows", {1, 2.5, "x"}}};
    race.StartMinigame = true;
    race.complexity = ComplexityType::HARD;
    race.Track = std::make_shared<TrackData>();
    race.Track->Id = "t1";
    race.Track->Scene = "Track_t1";
    race.Track->Road = "road_t1";
    race.Track->TrafficLanesData = {{"lane_1", 0.5f}, {"lane_3", 1.25f}};
    race.Track->ObstaclesDensity = 0.7f;
    race.Track->Jammer = true;
    race.Track->TimesOfDay = TimesOfDayTypes::Evening;
    race.PlayerMember = std::make_shared<RaceMember>(Car(), RaceMemberType::Player);
    race.PlayerMember->TrajectoryId = "lane_2";
    auto bot = std::make_shared<RaceMember>(Car(3), RaceMemberType::Bot);
    bot->TimeOffset = -0.05f;
    bot->Replay = "bot_fast";
    bot->IsGhost = CarVisualMode::INVISIBLE_GHOTS;
    bot->LoadInRace = false;
    bot->Parameters->ClanCoeff = 0.1f;
    bot->Info->sn_accounts = DataModel::SocialAccountsData{};
    bot->Info->sn_accounts->FacebookId = "fb1";
    race.BotMembers = {bot};

    const std::string text = RaceRecord::Write(race);
    // The text is read against the same global configuration and profile that the race was built
    // with.
    const auto back = RaceRecord::Read(text, "written.race");
    EXPECT_TRUE(RaceRecord::SameRace(race, *back));
    // Writing the race again must give the identical text. This also catches a change in anything
    // written that SameRace might not compare.
    EXPECT_EQ(RaceRecord::Write(*back), text);
    EXPECT_TRUE(back->Goal.Parameters.at(1).IsFloat());
    // The trailing .0 is what marks the parameter as a float. Written as 45 it would be read as an
    // integer.
    EXPECT_NE(text.find("\"1\": 45.0"), std::string::npos);
    // Enumerations are written by name, though numbers are accepted when reading.
    EXPECT_NE(text.find("\"INVISIBLE_GHOTS\""), std::string::npos);
    // The race holds this same bot object, so the edit changes the race but not the copy read
    // back. It shows that SameRace can answer no, and that it looks at the members.
    bot->TrajectoryId = "lane_4";
    EXPECT_FALSE(RaceRecord::SameRace(race, *back));
}

// A short record is completed from three sources: defaults for plain fields, the configuration for
// a track or car given by name, and the generator for a member's missing card.
TEST_F(Record, AbsentKeysKeepTheDefaultsAndCarsCanBeNamedByModel) {
    // The three parameters spell 45 as an integer, a float and a string, and each must keep its
    // kind. Type is given as a number here.
    const auto race = RaceRecord::Read(R"({
        "Type": 1, "Goal": {"Parameters": {"0": 45, "1": 45.0, "2": "45"}},
        "Track": {"Id": "t3"},
        "PlayerMember": {"CarData": {"Model": "car_a"}},
        "BotMembers": [{"CarData": {"Model": "car_a"}, "MemberType": "Bot"}]})",
                                       "short.race");
    EXPECT_EQ(race->Type, RaceType::Drag);
    EXPECT_EQ(race->StartType, RaceStartType::Standing);
    EXPECT_EQ(race->complexity, ComplexityType::NORMAL);
    EXPECT_EQ(race->Goal.Type, RaceGoalType::FinishFirst);
    EXPECT_TRUE(race->Goal.Parameters.at(0).IsInt());
    EXPECT_TRUE(race->Goal.Parameters.at(1).IsFloat());
    EXPECT_TRUE(race->Goal.Parameters.at(2).IsText());
    // Only the Id was given; scene and road are looked up in the configuration.
    EXPECT_EQ(race->Track->Scene, "Track_t3");
    EXPECT_EQ(race->Track->Road, "road_t3");
    EXPECT_EQ(race->Track->ObstaclesDensity, 1);
    ASSERT_TRUE(race->PlayerMember);
    // The record leaves out the member type, and the place under PlayerMember decides it.
    EXPECT_EQ(race->PlayerMember->MemberType, RaceMemberType::Player);
    EXPECT_EQ(race->PlayerMember->CarData()->Stars, 2) << "a new car of the model";
    // The range starts at 100, and the two default stars add 10 %. The profile has no cards to
    // raise it further.
    EXPECT_FLOAT_EQ(race->PlayerMember->Parameters->Power, 110) << "computed against the profile";
    EXPECT_TRUE(race->PlayerMember->LoadInRace);
    ASSERT_EQ(race->BotMembers.size(), 1u);
    EXPECT_TRUE(race->BotMembers[0]->Info->Nickname) << "a generated card";
    // As with other generated bots, the card has no accounts.
    EXPECT_FALSE(race->BotMembers[0]->Info->sn_accounts);
}

// Every refusal must name the source, the path to the offending key and what is wrong, so that the
// author of a record can find the place.
TEST_F(Record, BadRecordsAreRefusedWithWhereAndWhat) {
    // The smallest valid member. The cases build on it so that the fault under test is the only
    // one in the record.
    const std::string car = R"("CarData": {"Model": "car_a"})";
    struct Case {
        const char* name;
        std::string text;
        const char* expected;  // a part of the message
    };
    std::string seventeen;
    // Joins 17 members with commas, one more than the limit.
    for (int i = 0; i < 17; ++i) seventeen += std::string(i ? "," : "") + "{" + car + "}";
    // Two cases look alike but fail at different stages: 1e999 overflows in the JSON parser, so
    // there is no path to report, while 1e300 parses as a double and is refused only when it has
    // to fit a float. The size case is one byte over the limit, and the nesting case has 100
    // levels where 64 are allowed.
    const Case cases[] = {
        {"not JSON", "{", "test.race: not JSON"},
        {"not an object", "[1, 2]", "expected an object"},
        {"unknown key", WithBots("{" + car + "}, {" + car + R"(, "Replya": "bot_fast"})"),
         "test.race: BotMembers[1].Replya: unknown key (value \"bot_fast\")"},
        {"wrong type", R"({"IsTutorialEnabled": 1})", "IsTutorialEnabled: expected true or false (value 1)"},
        {"unknown name", R"({"complexity": "EASY"})", "complexity: unknown name (value \"EASY\")"},
        {"no such number", R"({"complexity": 2})", "complexity: no value has this number (value 2)"},
        {"non-finite", R"({"BonusPrizes": [{"id": "GOLD", "amount": 1e999}]})", "not JSON: [json.exception.out_of_range.406] number overflow"},
        {"beyond a float", R"({"BonusPrizes": [{"id": "GOLD", "amount": 1e300}]})", "BonusPrizes[0].amount: expected a finite number"},
        {"time offset", WithBots("{" + car + R"(, "TimeOffset": 1.5})"), "BotMembers[0].TimeOffset: a time offset lies within -1..1"},
        {"lane separator", WithBots("{" + car + R"(, "TrajectoryId": "../lane_1"})"), "BotMembers[0].TrajectoryId: a name may hold"},
        {"replay separator", WithBots("{" + car + R"(, "Replay": "a/b"})"), "BotMembers[0].Replay: a name may hold"},
        {"track name", R"({"Track": {"Id": "t1", "Scene": "..", "Road": "r"}})", "Track.Scene: a name may hold"},
        {"unknown track", R"({"Track": {"Id": "nowhere"}})", "Track.Id: no track of the configuration"},
        {"unknown car", WithBots(R"({"CarData": {"Model": "jet"}})"), "BotMembers[0].CarData.Model: unknown car model"},
        {"car record key", WithBots(R"({"CarData": {"Model": "car_a", "Wings": 2}})"), "BotMembers[0].CarData.Wings: unknown key"},
        {"no car", WithBots("{}"), "BotMembers[0].CarData: a member needs a car"},
        {"goal index", R"({"Goal": {"Parameters": {"x": 1}}})", "Goal.Parameters[\"x\"]: a parameter index is a whole number"},
        {"version", R"({"version": 2})", "version: this game reads version 1"},
        {"too many members", WithBots(seventeen), "at most 16 members"},
        {"too big", std::string(RaceRecord::kMaxBytes + 1, ' '), "more than the 1048576 a race record may"},
        {"too deep", std::string(100, '[') + std::string(100, ']'), "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        // Names the failing row, which the line number alone would not tell.
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf(c.text);
        // An accepted record gives an empty message, in which the expected part is not found, so
        // it fails here too.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the source name.
        EXPECT_EQ(error.rfind("test.race: ", 0), 0u) << error;
    }
    // A single member contains no comma, so the first one in the text ends the first member.
    // Cutting there leaves 16, exactly the limit.
    EXPECT_EQ(ErrorOf(WithBots(seventeen.substr(seventeen.find(',') + 1))), "") << "16 members are allowed";
}

TEST_F(Record, FilesAreReadWhole) {
    const auto file = dataFolder() / "race.json";
    // The stream is a temporary, closed and flushed at the end of this statement, before the file
    // is read.
    std::ofstream(file) << R"({"Origin": "Tour"})";
    EXPECT_EQ(RaceRecord::ReadFile(file)->Origin, RaceOrigin::Tour);
    try {
        RaceRecord::ReadFile(dataFolder() / "missing.json");
        // Reached only if the missing file raised no error.
        FAIL();
    } catch (const RaceRecord::RaceRecordError& e) {
        // Searched for within the message, because the folder in front of the file name differs
        // between runs.
        EXPECT_NE(std::string(e.what()).find("missing.json: cannot be read"), std::string::npos);
    }
}

// Keeps the documentation honest: the example in it is read as it stands, against the built-in
// configuration and not the small one of the fixture.
TEST_F(Record, TheDocumentedExampleReadsWithTheDefaults) {
    std::ifstream config(NIGHTLANE_BUILTIN_CONFIG_JSON);
    std::stringstream configText;
    configText << config.rdbuf();
    // Must happen before the read, which looks up tracks and car models in the global
    // configuration. The local stream hides the fixture's config member, which is no longer the
    // global one from here on.
    GlobalData::Configurations = Configurations::Load(configText.str());

    std::ifstream doc(std::string(NIGHTLANE_SOURCE_DIR) + "/docs/race_record.md");
    std::stringstream docText;
    docText << doc.rdbuf();
    const std::string text = docText.str();
    // Takes the first JSON block of the document, so an example placed above it would be tested
    // instead. The opening marker is 8 characters long with its line break, which is the 8 used
    // below.
    const auto start = text.find("```json\n");
    // Stops the test here if there is no block, since the positions below are calculated from
    // start.
    ASSERT_NE(start, std::string::npos);
    const auto end = text.find("```", start + 8);
    const auto race = RaceRecord::Read(text.substr(start + 8, end - start - 8), "race_record.md");

    EXPECT_EQ(race->Origin, RaceOrigin::CrowdRaces);
    EXPECT_EQ(race->Type, RaceType::Regular);
    EXPECT_EQ(race->Goal.GetParameterAsFloat(0), 45);
    EXPECT_EQ(race->Track->Scene, "Track_docks");
    EXPECT_EQ(race->Track->TimesOfDay, TimesOfDayTypes::Night);
    EXPECT_EQ(race->PlayerMember->TrajectoryId, "lane_2");
    ASSERT_EQ(race->BotMembers.size(), 2u);
    EXPECT_TRUE(race->BotMembers[0]->IsAuto);
    EXPECT_EQ(race->BotMembers[1]->Info->Nickname, "xXxKaLoRxXx");
    EXPECT_FLOAT_EQ(race->BotMembers[1]->TimeOffset, 0.01f);
    EXPECT_EQ(race->BotMembers[1]->IsGhost, CarVisualMode::DEFAULT);
    // A power of 1 is what a car without usable configuration gets, so more than 1 shows that the
    // model was found.
    EXPECT_GT(race->BotMembers[1]->Parameters->Power, 1) << "parameters from the car's model";
    // The example must also survive being written and read again, not just load once.
    const auto back = RaceRecord::Read(RaceRecord::Write(*race), "again.race");
    EXPECT_TRUE(RaceRecord::SameRace(*race, *back));
}

}  // namespace
