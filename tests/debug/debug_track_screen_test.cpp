/** @file debug_track_screen_test.cpp The debug race screen: its first choices, the file, and the race its rows make. */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "car/drive/race_member_parameters.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "debug/debug_race_data.h"
#include "debug/debug_templates.h"
#include "debug/debug_track_screen_controller.h"
#include "engine/ui/ui_templates.h"
#include "profile/user_data.h"
#include "race/race_data.h"
#include "state/global_data.h"

namespace {

// Prepares the globals the debug screen reads: settings, configurations and a fresh profile. The
// templates must be registered before Open can instantiate the screen by its path.
class DebugTrackScreenTest : public testing_support::GlobalsTest {
protected:
    DebugTrackScreenTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        DebugTemplates::Register();
    }
    // The profile is a global shared pointer, so it is dropped here to keep one test's player out
    // of the next.
    ~DebugTrackScreenTest() override { GlobalData::UserProfile.reset(); }
    // Creates the screen and initializes it by hand with empty arguments. The engine owns the
    // object, so callers keep only the reference.
    DebugTrackScreenController& Open() {
        engine::GameObject* root = engine::ui::InstantiateTemplate(DebugTrackScreenController::kHubPath, nullptr);
        auto* screen = root->GetComponent<DebugTrackScreenController>();
        screen->Initialize({});
        return *screen;
    }
};

TEST_F(DebugTrackScreenTest, TheFirstOpeningOffersTheDefaultsAndTheFirstTrack) {
    auto& screen = Open();
    const auto& c = *screen.context;
    EXPECT_EQ(c.TrackId.Get(), GlobalData::Configurations->Tracks.front().id) << "no \"Road01\": the first track";
    EXPECT_EQ(c.CarId.Get(), "d_c");
    // The car list names its cars; the choice keeps the model's id.
    ASSERT_TRUE(screen.carsDropdown && screen.carsDropdown->Selected());
    EXPECT_EQ(screen.carsDropdown->Selected()->text, "Rival scale car");
    // Choosing by index notifies the screen, which writes the model's id into the context. The
    // label and the id differ, \"Hatch GT\" against \"hatch_gt\", so neither can stand in for the
    // other.
    screen.carsDropdown->SetValue(0);
    EXPECT_EQ(c.CarId.Get(), "hatch_gt");
    EXPECT_EQ(screen.carsDropdown->Selected()->text, "Hatch GT");
    EXPECT_EQ(c.StartType.Get(), RaceStartType::Moving);
    ASSERT_EQ(c.Members.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"player", "lane_1"}, {"bot_tutorial_001", "lane_2"}, {"bot_tutorial_002", "lane_3"}, {"bot_tutorial_003", "lane_4"}};
    // Row 0 is the player and the rest are rivals, with lanes counted from 1: row i stands on lane
    // i + 1.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(c.Members[i]->BotId.Get(), rows[i].first);
        EXPECT_EQ(c.Members[i]->LaneNum.Get(), rows[i].second);
        EXPECT_EQ(c.Members[i]->MemberType.Get(), i == 0 ? RaceMemberType::Player : RaceMemberType::Bot);
    }
    const auto& bots = GlobalData::Configurations->Bots;
    // The default rows name bots by id, so those ids have to exist in the loaded configuration.
    for (const std::string id : {"bot_tutorial_001", "bot_tutorial_002", "bot_tutorial_003"})
        EXPECT_TRUE(std::ranges::any_of(bots, [&](const BotConfig& bot) { return bot.id == id; })) << id;
    std::vector<std::string> names;
    for (const auto& row : c.PlayerCarParameters) names.push_back(row->Name.Get());
    // Compares the whole list, so adding, renaming or reordering a parameter row means updating
    // this expectation as well.
    EXPECT_EQ(names, (std::vector<std::string>{"Power", "Nitro", "Grip", "Gearbox", "Weight", "NitroMaxTime",
                                               "NitroRestoreSpeed", "Control", "Collision", "SpeedMax", "MainGear", "Gears",
                                               "MaxSteering", "MaxBraking", "StepBraking", "WheelRadius", "PowerCoeff",
                                               "NitroCoeff", "GripCoeff", "GearboxCoeff", "WeightCoeff", "ClanCoeff"}));
    EXPECT_FALSE(c.IsPlayerCarAvailable.Get());
    // Calls the switch's handler directly. The choice stays false because the fresh profile does
    // not own the chosen car.
    screen.OnUsePlayerCarParamsToggleChanged();
    EXPECT_FALSE(c.UsePlayerCarParams.Get()) << "a car that is not owned ignores the switch";
}

TEST_F(DebugTrackScreenTest, ADisabledRowRemovesExactlyItsRivalAndTheOthersKeepTheirRows) {
    auto& screen = Open();
    auto& rows = screen.context->Members;
    // Takes out the rival on lane 3. Rows 1 and 3 then become rivals 0 and 1 of the race but keep
    // lanes 2 and 4, so the lane follows the row and not the position among the rivals.
    rows[2]->Enabled = false;
    // The odd capitals show that the replay word is matched regardless of case.
    rows[1]->Replay = "AuTo";
    rows[3]->TimeOffset = "1.5";
    rows[3]->IsGhost = true;
    rows[0]->TimeOffset = "soon";
    auto race = screen.BuildRace();
    ASSERT_NE(race, nullptr);
    // Four rows less the player and the disabled rival leave two.
    ASSERT_EQ(race->BotMembers.size(), 2u);
    EXPECT_EQ(race->BotMembers[0]->TrajectoryId, "lane_2");
    EXPECT_TRUE(race->BotMembers[0]->IsAuto);
    EXPECT_EQ(race->BotMembers[1]->TrajectoryId, "lane_4");
    EXPECT_FLOAT_EQ(race->BotMembers[1]->TimeOffset, 1.5f);
    // The row's plain yes or no becomes a visual mode in the race, and a ghost row gives the white
    // one.
    EXPECT_EQ(race->BotMembers[1]->IsGhost, CarVisualMode::WHITE_GHOST);
    EXPECT_FLOAT_EQ(race->PlayerMember->TimeOffset, 0) << "an offset that is not a number reads 0";
    EXPECT_EQ(race->PlayerMember->TrajectoryId, "lane_1");
    EXPECT_EQ(race->StartType, RaceStartType::Moving);
    const RaceMemberParameters& player = *race->PlayerMember->Parameters;
    for (const auto& rival : race->BotMembers) EXPECT_FLOAT_EQ(rival->Parameters->Power, player.Power) << "the player's parameters";

    // Written on the start only, and read back the next time.
    const DebugRaceData saved = DebugRaceData::Load(DebugTrackScreenController::DataFile());
    // The file keeps all four rows, the disabled one included, although the race had only three
    // members. The text is also stored as typed, capitals and all.
    ASSERT_EQ(saved.members.size(), 4u);
    EXPECT_FALSE(saved.members[2].Enabled);
    EXPECT_EQ(saved.members[1].Replay, "AuTo");
    EXPECT_EQ(saved.raceStartType, RaceStartType::Moving);
}

TEST_F(DebugTrackScreenTest, DragStartsStandingWithoutTrafficOrOffsetsAndDriftAimsAt300Points) {
    auto& screen = Open();
    auto& c = *screen.context;
    ASSERT_TRUE(screen.raceTypeDropdown->Choose("Drag"));
    // This and the next lines set values that a drag race must override or read as zero, so the
    // checks below would fail if they were simply carried over.
    c.TrafficSet = "traffic_sedan";
    c.Members[1]->TimeOffset = "2";
    c.Members[0]->TimeOffset = "3";
    c.JammerChargeSpeed = "";
    auto drag = screen.BuildRace();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->Type, RaceType::Drag);
    EXPECT_TRUE(drag->StartMinigame);
    // The screen's default is a moving start, so this value comes from the race type.
    EXPECT_EQ(drag->StartType, RaceStartType::Standing);
    EXPECT_TRUE(drag->Track->TrafficSet.empty());
    EXPECT_FLOAT_EQ(drag->PlayerMember->TimeOffset, 0);
    for (const auto& rival : drag->BotMembers) EXPECT_FLOAT_EQ(rival->TimeOffset, 0);
    // An empty text reads as 0, like an offset that is not a number.
    EXPECT_FLOAT_EQ(drag->Track->JammerChargeSpeed, 0);

    ASSERT_TRUE(screen.raceTypeDropdown->Choose("Drift"));
    // A goal is chosen on purpose, to show that the drift type replaces it with its own points
    // goal and the target of 300.
    c.Goal = "FinishFirst";
    auto drift = screen.BuildRace();
    ASSERT_NE(drift, nullptr);
    EXPECT_EQ(drift->Goal.Type, RaceGoalType::DriftPoints);
    EXPECT_FLOAT_EQ(drift->Goal.GetParameterAsFloat(0), 300);
}

TEST_F(DebugTrackScreenTest, AnEditedParameterRowDrivesThePlayer) {
    auto& screen = Open();
    // Rows are found by name, so the edits do not depend on their order.
    for (const auto& row : screen.context->PlayerCarParameters) {
        if (row->Name.Get() == "Power") row->Parameter = "2.5";
        if (row->Name.Get() == "Grip") row->Parameter = "x";
        // The list is split at commas and blanks around a number do no harm. A part that is not a
        // number becomes 0 and is not dropped, so three parts give three gears: 3, 2 and 0.
        if (row->Name.Get() == "Gears") row->Parameter = "3, 2,oops";
    }
    auto race = screen.BuildRace();
    ASSERT_NE(race, nullptr);
    EXPECT_FLOAT_EQ(race->PlayerMember->Parameters->Power, 2.5f);
    EXPECT_FLOAT_EQ(race->PlayerMember->Parameters->Grip, 0);
    EXPECT_EQ(race->PlayerMember->Parameters->Gears, (std::vector<float>{3, 2, 0}));
}

TEST_F(DebugTrackScreenTest, AFileThatDoesNotReadOrLacksTheLeadingPlayerGivesTheDefaults) {
    const auto file = DebugTrackScreenController::DataFile();
    DebugRaceData two = DebugRaceData::Defaults();
    // Gives the file two players. The two variants below put the player second and leave the
    // player out, so each breaks the rule of exactly one player, in first place, in its own way.
    two.members[1].MemberType = RaceMemberType::Player;
    DebugRaceData second = DebugRaceData::Defaults();
    std::swap(second.members[0], second.members[1]);
    DebugRaceData none = DebugRaceData::Defaults();
    none.members.erase(none.members.begin());
    for (const std::string& text : {std::string("{not json"), std::string("{}"), nlohmann::json(two).dump(),
                                    nlohmann::json(second).dump(), nlohmann::json(none).dump(),
                                    std::string(R"({"raceType": "Fast"})")}) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load opens the file.
        std::ofstream(file) << text;
        const DebugRaceData read = DebugRaceData::Load(file);
        // Comparing the JSON forms covers every written field at once, with no need for an
        // equality operator on the data.
        EXPECT_EQ(nlohmann::json(read), nlohmann::json(DebugRaceData::Defaults())) << text;
    }
    // The counterpart to the cases above: a sound file is really read, since these edited values
    // differ from the defaults and must come back.
    DebugRaceData edited = DebugRaceData::Defaults();
    edited.raceType = RaceType::Brake;
    edited.timesOfDayType = TimesOfDayTypes::Night;
    ASSERT_TRUE(edited.Save(file));
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(file))["raceType"], "Brake") << "enumerations by member name";
    EXPECT_EQ(nlohmann::json(DebugRaceData::Load(file)), nlohmann::json(edited));
}

TEST_F(DebugTrackScreenTest, ANumberPastAFloatsRangeIsRefusedAndLogged) {
    const auto file = DebugTrackScreenController::DataFile();
    for (const char* key : {"TimeOffset", "ParametersDifference", "WeightDifferece"}) {
        // Both numbers fit a double but lie beyond the largest float, about 3.4e38, one on each
        // side of zero. The long run of digits also exceeds a 64-bit integer, so the JSON library
        // reads it as a double.
        for (const char* number : {"444444444444444444444444444444444444444", "-1e39"}) {
            nlohmann::json document = DebugRaceData::Defaults();
            // The comma operator first puts a placeholder in the field and then dumps the
            // document. This way the number reaches the parser exactly as spelled, without passing
            // through a C++ value.
            std::string text = (document["members"][0][key] = "@N@", document.dump());
            // The 5 characters replaced are the placeholder with both its quotes, so a bare number
            // is left and not a string.
            text.replace(text.find("\"@N@\""), 5, number);
            std::string why;
            EXPECT_FALSE(DebugRaceData::Parse(text, why)) << key << " " << number;
            // The reason must name the field, followed by a space, so that someone editing the
            // file by hand can find the value.
            EXPECT_NE(why.find(std::string(key) + " "), std::string::npos) << why;
            EXPECT_NE(why.find("does not fit a float"), std::string::npos) << why;

            // Cleared on each pass, so a line logged for an earlier number cannot satisfy the
            // check below.
            Console::Clear();
            std::ofstream(file) << text;
            // Load takes the same refusal and falls back to the defaults as a whole, not just for
            // the one field.
            EXPECT_EQ(nlohmann::json(DebugRaceData::Load(file)), nlohmann::json(DebugRaceData::Defaults()));
            EXPECT_TRUE(Logged(why)) << why;
        }
    }
    // The largest float itself still reads, and writes back as the same.
    DebugRaceData edge = DebugRaceData::Defaults();
    // The limit is inclusive: the largest float passes, and writing and reading it loses nothing.
    edge.members[0].WeightDifferece = std::numeric_limits<float>::max();
    std::string why;
    const auto read = DebugRaceData::Parse(nlohmann::json(edge).dump(), why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->members[0].WeightDifferece, std::numeric_limits<float>::max());
}

}  // namespace
