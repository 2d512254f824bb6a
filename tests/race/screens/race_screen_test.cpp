/** @file race_screen_test.cpp Which HUD a race gets, which races keep the map, and a bad race's way back. */
#include "race/screens/race_screen_controller.h"

#include <gtest/gtest.h>

#include "../../ui/ui_fixture.h"
#include "race/screens/race_screen_templates.h"
#include "ui/error_dialog_controller.h"

namespace {

// Sets just the three fields that these tests vary. The goal defaults to FinishFirst, so a case
// names one only when it changes the outcome.
RaceData Race(RaceOrigin origin, RaceType type, RaceGoalType goal = RaceGoalType::FinishFirst) {
    RaceData race;
    race.Origin = origin;
    race.Type = type;
    race.Goal.Type = goal;
    return race;
}

TEST(RaceScreen, EachRaceGetsTheHudOfItsKind) {
    struct Case {
        RaceData race;
        std::string panel;
    };
    // The goal can outrank the type: a Tour drag race with a time limit gets the time trial panel.
    // The origin matters too: a Brake type race gets the regular panel from GhostRaces but no
    // panel from BrakeRaces.
    const Case cases[] = {
        {Race(RaceOrigin::CrowdRaces, RaceType::Regular), "RaceRegular"},
        {Race(RaceOrigin::DriftTrains, RaceType::Drift), "RaceDrift"},
        {Race(RaceOrigin::DragRacers, RaceType::Drag), "RaceDrag"},
        {Race(RaceOrigin::TimeTrials, RaceType::Regular), "RaceTimeTrial"},
        {Race(RaceOrigin::Tour, RaceType::Drag, RaceGoalType::TimeLimit), "RaceTimeTrial"},
        {Race(RaceOrigin::Tour, RaceType::Regular), "RaceRegular"},
        {Race(RaceOrigin::GhostRaces, RaceType::Brake), "RaceRegular"},
        {Race(RaceOrigin::BrakeRaces, RaceType::Brake), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RaceScreenController::HudPanelFor(c.race), c.panel)
            << static_cast<int>(c.race.Origin) << " " << static_cast<int>(c.race.Type);
}

// The origin alone is passed in, so neither the type nor the goal of a race can affect whether the
// map stays.
TEST(RaceScreen, CompetitiveRacesKeepTheMapUnderThem) {
    for (RaceOrigin origin : {RaceOrigin::Tournament, RaceOrigin::Championship, RaceOrigin::MonoSeries, RaceOrigin::PVP})
        EXPECT_TRUE(RaceScreenController::KeepsMap(origin)) << static_cast<int>(origin);
    for (RaceOrigin origin : {RaceOrigin::CrowdRaces, RaceOrigin::Tour, RaceOrigin::TimeTrials, RaceOrigin::Career})
        EXPECT_FALSE(RaceScreenController::KeepsMap(origin)) << static_cast<int>(origin);
}

// The templates are registered in the constructor, before a test body can ask for the race screen.
class RaceScreenUiTest : public ui_testing::UiTest {
protected:
    RaceScreenUiTest() { RaceScreenTemplates::Register(); }
};

TEST_F(RaceScreenUiTest, DataThatIsNoRaceLeadsBackToTheMapWithTheErrorDialog) {
    // The payload is a string where the screen expects a shared RaceData. It has to notice the
    // mismatch and go back to the map by itself within the next frames.
    ui->ShowScreen(ScreenType::Race, std::string("not a race"), true);
    Frames(2);
    ASSERT_NE(ui->GetCurrentScreen(), nullptr);
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Map);
    // The dialog is searched for anywhere below the UI's object, so the check does not depend on
    // where it is attached.
    EXPECT_NE(ui->gameObject().GetComponentInChildren<ErrorDialogController>(), nullptr);
    EXPECT_TRUE(Logged("without a race"));
}

TEST_F(RaceScreenUiTest, ARaceWithoutATrackSceneLeadsBackToTheMap) {
    auto race = std::make_shared<RaceData>(Race(RaceOrigin::CrowdRaces, RaceType::Regular));
    race->Track = std::make_shared<TrackData>();
    // No scene of this name is registered, so loading must fail. The log is expected to name
    // "Track_nowhere_day": the scene asked for is the track's name with the time of day appended.
    race->Track->Scene = "Track_nowhere";
    ui->ShowScreen(ScreenType::Race, race, true);
    Frames(3);
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Map);
    EXPECT_TRUE(Logged("Track_nowhere_day"));
}

}  // namespace
