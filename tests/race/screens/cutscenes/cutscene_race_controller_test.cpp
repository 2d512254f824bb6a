/** @file cutscene_race_controller_test.cpp The phase table, the start selection and the controller's end. */
#include <gtest/gtest.h>

#include "audio/audio_controller_behaviour_race.h"
#include "race/screens/cutscenes/cutscene_fixture.h"
#include "race/screens/cutscenes/cutscene_race_finish.h"
#include "race/screens/cutscenes/cutscene_race_start_before_tyre_minigame.h"
#include "race/screens/cutscenes/cutscene_race_start_camera_on_tail.h"
#include "race/screens/cutscenes/cutscene_race_start_lights.h"
#include "race/screens/cutscenes/cutscene_race_start_moving.h"
#include "race/screens/cutscenes/cutscene_race_start_regular.h"

namespace {

using cutscene_test::CutsceneTest;
using cutscene_test::PhaseLog;

// Sends the event alone and leaves the race's own phase as it was, so it tests how the listeners
// react without moving the race on.
void Announce(RacePhase phase) {
    RacePhaseChangedEvent e;
    e.Phase = phase;
    EventManager::DispatchEvent(e);
}

TEST_F(CutsceneTest, PhasesThatSwitchNothingLeaveTheRunningModuleAndARestartSelectsAfresh) {
    Begin(Record());
    Frames(2, kFrame);
    auto* regular = controller->GetModule<CutsceneRaceStartRegular>();
    ASSERT_EQ(controller->CurrentModule(), regular);
    // The result phases are in the list because the finish announces them itself: a controller
    // that switched on them would stop the module that is still running.
    for (RacePhase phase : {RacePhase::Steady, RacePhase::Go, RacePhase::FinishEndedWin, RacePhase::FinishEndedLose, RacePhase::AfterFinish}) {
        Announce(phase);
        EXPECT_EQ(controller->CurrentModule(), regular) << static_cast<int>(phase);
        EXPECT_TRUE(regular->IsActive()) << static_cast<int>(phase);
    }

    // At speed 35 the drive past takes 2 s. The three frames below use 0.06 s of it, so the
    // restart comes while the finish is running.
    Player().speed = 35;
    race->SetRacePhase(RacePhase::FinishStarted);
    auto* finish = controller->GetModule<CutsceneRaceFinish>();
    ASSERT_EQ(controller->CurrentModule(), finish);
    EXPECT_FALSE(regular->IsActive());
    Frames(3, kFrame);
    // Started after the finish began, so it holds what follows the restart and nothing earlier.
    PhaseLog phases;
    // Restart switches modules within the call: the finish is inactive and the regular start is
    // current before another frame has run.
    race->Restart();
    EXPECT_FALSE(finish->IsActive());
    EXPECT_EQ(controller->CurrentModule(), regular);
    EXPECT_TRUE(regular->IsActive());
    // These 4 s are twice the drive past at speed 35, so a finish that went on would have
    // announced its result by now.
    Frames(200, kFrame);
    EXPECT_FALSE(phases.Has(RacePhase::FinishEndedWin) || phases.Has(RacePhase::FinishEndedLose) || phases.Has(RacePhase::AfterFinish))
        << "the stopped finish sets no further phase";

    controller->StopCurrentModule();
    EXPECT_EQ(controller->CurrentModule(), nullptr);
    // Stopping again with no module current must do nothing.
    controller->StopCurrentModule();
    EXPECT_EQ(controller->CurrentModule(), nullptr);
}

// One row of the selection table: the race's settings and a short name for the start they should
// lead to.
struct StartCase {
    RaceType type;
    RaceStartType start;
    bool minigame;
    const char* expected;
};

class StartSelectionTest : public CutsceneTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartSelectionTest, TheStartIsChosenByTheFirstRuleThatHolds) {
    const StartCase& c = GetParam();
    race->Init(*Record(c.type, c.start, c.minigame));
    // The log is registered after the controller and before the phase is set, which the count of
    // entries in the lights case depends on.
    PhaseLog phases;
    race->SetRacePhase(RacePhase::StartAnimation);
    CutsceneRaceModule* current = controller->CurrentModule();
    const std::string expected = c.expected;
    EXPECT_EQ(audio->musicState(), MusicState::Race);
    // The name in the table picks the check, so a new kind of start needs its own branch here as
    // well as its row.
    if (expected == "tyre") { EXPECT_EQ(current, controller->GetModule<CutsceneRaceStartBeforeTyreMinigame>()); }
    if (expected == "tail") {
        EXPECT_EQ(current, controller->GetModule<CutsceneRaceStartCameraOnTail>());
        EXPECT_EQ(race->GetRacePhase(), RacePhase::Go) << "the tutorial's start goes at once";
    }
    if (expected == "moving") { EXPECT_EQ(current, controller->GetModule<CutsceneRaceStartMoving>()); }
    if (expected == "lights") {
        EXPECT_EQ(current, controller->GetModule<CutsceneRaceStartLights>());
        // The drag lights set Ready while StartAnimation is still being dispatched, so the race
        // has moved on before SetRacePhase returns.
        EXPECT_EQ(race->GetRacePhase(), RacePhase::Ready) << "inside the selection";
        // A listener after the controller hears `Ready` inside the start's dispatch, and still
        // reads `StartAnimation` from the start's own event.
        ASSERT_EQ(phases.entries.size(), 2u);
        EXPECT_TRUE(phases.Has(RacePhase::StartAnimation));
        EXPECT_TRUE(phases.Has(RacePhase::Ready));
    }
    if (expected == "regular") { EXPECT_EQ(current, controller->GetModule<CutsceneRaceStartRegular>()); }
}

// The rows show the order of the rules. The first is also a drag race with a moving start, yet the
// minigame flag decides. The fourth has the same standing start as the last, so there the race
// type decides, and the regular start is what remains.
INSTANTIATE_TEST_SUITE_P(Starts, StartSelectionTest,
                         testing::Values(StartCase{RaceType::Drag, RaceStartType::Moving, true, "tyre"},
                                         StartCase{RaceType::Regular, RaceStartType::CameraOnTail, false, "tail"},
                                         StartCase{RaceType::Regular, RaceStartType::Moving, false, "moving"},
                                         StartCase{RaceType::Drag, RaceStartType::Standing, false, "lights"},
                                         StartCase{RaceType::Regular, RaceStartType::Standing, false, "regular"}));

TEST_F(CutsceneTest, DisablingTheControllerMidStartStopsItsSoundsAndSetsNoFurtherPhase) {
    Begin(Record());
    // Waits until the loop is heard, so that its absence after the controller is disabled means
    // something.
    ASSERT_TRUE(RunUntil([&] { return Looping("surround1"); }, 1));
    // Made after the start began, so an empty log at the end means that no phase followed the
    // disabling.
    PhaseLog phases;
    controller->gameObject().SetActive(false);
    EXPECT_FALSE(Looping("surround1"));
    EXPECT_EQ(engine().FindObjectOfType<AudioControllerBehaviourRace>(), nullptr);
    // In a running start a touch skips the shots and begins the lights. Twenty taps and the 300
    // frames after them, about 6.4 s, would therefore bring out a routine that had survived.
    for (int i = 0; i < 20; ++i) Tap();
    Frames(300, kFrame);
    EXPECT_TRUE(phases.entries.empty());
    EXPECT_EQ(race->GetRacePhase(), RacePhase::StartAnimation);
}

}  // namespace
