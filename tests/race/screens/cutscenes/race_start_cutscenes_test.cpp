/** @file race_start_cutscenes_test.cpp The standing and rolling starts, the lights' begin and the false start. */
#include <gtest/gtest.h>

#include "car/drive/set_active_input_event.h"
#include "car/drive/start_standing_player_car_modifier.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_module_before_start_lights.h"
#include "race/screens/cutscenes/cutscene_fixture.h"
#include "race/screens/cutscenes/race_start_lights_tachometer_minigame_controller.h"
#include "race/screens/race_screen_controller.h"

namespace {

using cutscene_test::CutsceneTest;
using cutscene_test::EventLog;
using cutscene_test::PhaseLog;

// Finds the dialog afresh at each call, so the tests can use it both for the open dialog and, with
// null, for one that is gone.
RaceStartLightsTachometerMinigameController* Dialog(engine::Engine& e) {
    return e.FindObjectOfType<RaceStartLightsTachometerMinigameController>();
}

TEST_F(CutsceneTest, ATouchHeldAtTheStartDoesNotSkipButATouchInTheFirstShotSkipsBoth) {
    // The finger goes down before the race begins, so the first shot sees it from its first frame
    // and must not take it for a new touch.
    engine::Input::SetTouch(1, 5, 5);
    Begin(Record());
    // The touch is held for 0.6 s without skipping anything.
    Frames(30, kFrame);
    auto* rivals = RaceCamera::Instance()->GetModule<RaceCameraModuleBeforeStartLights>();
    EXPECT_FALSE(rivals->IsActive()) << "the first shot waits for the touch to go";
    EXPECT_EQ(race->GetRacePhase(), RacePhase::StartAnimation);
    engine::Input::RemoveTouch(1);
    // Two frames let the first shot see the release and make its camera module active.
    Frames(2, kFrame);
    ASSERT_TRUE(rivals->IsActive());

    PhaseLog phases;
    Tap();
    // One more frame follows the tap, in which the skipped start can reach Ready.
    Frames(1, kFrame);
    ASSERT_TRUE(phases.Has(RacePhase::Ready)) << "both shots skipped";
    EXPECT_EQ(Player().trajectoryTime, Player().startTime) << "the car stands on its start";
    EXPECT_FALSE(Player().GetCarModifier<StartStandingPlayerCarModifier>()->Enabled());
    EXPECT_NE(Dialog(engine()), nullptr) << "the start dialog stays open for the lights";
}

TEST_F(CutsceneTest, TheStandingStartBeginsOnANewTapAndSwitchesTheRaceOnAtGreen) {
    Begin(Record());
    Frames(2, kFrame);
    Tap();
    ASSERT_TRUE(RunUntil([&] { return race->GetRacePhase() == RacePhase::Ready; }, 1));
    // The skipping touch is still seen by the lights: it must be let go and a new one come.
    Frames(10, kFrame);
    EXPECT_EQ(race->GetRacePhase(), RacePhase::Ready);
    // These logs start after Ready, so the single input event counted below belongs to the start
    // itself.
    EventLog input(SetActiveInputEvent::ID), hud(RaceScreenController::kRaceUiShow);
    // The tap's one frame is enough to begin the countdown, so Steady can be checked straight
    // away.
    Tap();
    EXPECT_EQ(race->GetRacePhase(), RacePhase::Steady);
    // Four lights at most 1.01 s apart, green up to 1 s after the last red.
    ASSERT_TRUE(RunUntil([&] { return race->GetRacePhase() == RacePhase::Go; }, 6));
    EXPECT_TRUE(Player().IsRunning());
    // The HUD does not come with green here. It waits for the rest of the start, hence the
    // separate and longer limit.
    ASSERT_TRUE(RunUntil([&] { return hud.count > 0; }, 10));
    EXPECT_EQ(input.count, 1);
    EXPECT_FLOAT_EQ(input.at, hud.at) << "input and HUD in the same frame after a regular start";
    EXPECT_FALSE(Looping("surround1"));
    EXPECT_EQ(Dialog(engine()), nullptr);
}

TEST_F(CutsceneTest, ADialogClosedWithoutTrueIsAFalseStartAndTheFinishShowsTheLossAtOnce) {
    Begin(Record());
    Frames(2, kFrame);
    Tap();
    ASSERT_TRUE(RunUntil([&] { return race->GetRacePhase() == RacePhase::Ready; }, 1));
    Frames(2, kFrame);
    Tap();
    ASSERT_EQ(race->GetRacePhase(), RacePhase::Steady);
    PhaseLog phases;
    EventLog hud(RaceScreenController::kRaceUiShow);
    // Green comes without the dialog: the car runs, then the dialog closes with false.
    auto* dialog = Dialog(engine());
    ASSERT_NE(dialog, nullptr);
    // The test sets Go itself, straight after the countdown began, so the lights have not turned
    // green and the dialog has no result of its own yet.
    race->SetRacePhase(RacePhase::Go);
    // False as the dialog's result is what makes this a false start. The car is then marked as
    // finished although it has not driven the race.
    dialog->Close(false);
    ASSERT_TRUE(RunUntil([&] { return phases.Has(RacePhase::FinishStarted); }, 10));
    EXPECT_TRUE(Player().isFinished);
    EXPECT_TRUE(Player().isFalseStart);
    const auto* started = phases.Find(RacePhase::FinishStarted);
    const auto* lost = phases.Find(RacePhase::FinishEndedLose);
    ASSERT_NE(lost, nullptr);
    // Frame numbers are compared because they prove that nothing ran in between. An ordinary
    // finish at speed would take time for the drive past.
    EXPECT_EQ(lost->frame, started->frame) << "no drive past after a false start";
    EXPECT_EQ(hud.count, 0);
}

TEST_F(CutsceneTest, TheRollingStartSendsInputAtGoAndTheHudASecondLater) {
    // The logs are made before Begin so that nothing sent during the start is missed.
    EventLog input(SetActiveInputEvent::ID), hud(RaceScreenController::kRaceUiShow);
    PhaseLog phases;
    Begin(Record(RaceType::Regular, RaceStartType::Moving));
    ASSERT_TRUE(RunUntil([&] { return race->GetRacePhase() == RacePhase::Go; }, 10));
    // The time is copied, not kept as a pointer, because a later phase may move the log's entries.
    const float go = phases.Find(RacePhase::Go)->time;
    EXPECT_EQ(input.count, 1);
    EXPECT_FLOAT_EQ(input.at, go);
    ASSERT_TRUE(RunUntil([&] { return hud.count > 0; }, 2));
    EXPECT_NEAR(hud.at - go, 1.0f, kFrame + 1e-4f);
}

TEST_F(CutsceneTest, TheDragLightsShowTheHudASecondAfterGreenAndLeaveTheInputToTheDragHud) {
    EventLog input(SetActiveInputEvent::ID), hud(RaceScreenController::kRaceUiShow);
    PhaseLog phases;
    Begin(Record(RaceType::Drag));
    // No intro has to end first: the drag start is in Ready as soon as Begin returns.
    ASSERT_EQ(race->GetRacePhase(), RacePhase::Ready);
    ASSERT_NE(Dialog(engine()), nullptr) << "the drag lights open their dialog";
    Frames(2, kFrame);
    // One tap does two jobs here. The regular start needs a first tap for its shots and a new one
    // for the lights.
    Tap();
    ASSERT_EQ(race->GetRacePhase(), RacePhase::Steady) << "the touch that skips the intro also begins the countdown";
    // Four lights at most 1.01 s apart, green up to 1 s after the last red.
    ASSERT_TRUE(RunUntil([&] { return race->GetRacePhase() == RacePhase::Go; }, 6));
    const float go = phases.Find(RacePhase::Go)->time;
    ASSERT_TRUE(RunUntil([&] { return hud.count > 0; }, 3));
    // Two frames of tolerance, 0.04 s, cover the steps between green and the HUD's delay.
    EXPECT_NEAR(hud.at - go, 1.0f, 2 * kFrame + 1e-4f);
    EXPECT_EQ(input.count, 0);
}

TEST_F(CutsceneTest, AStartWithoutItsDialogTemplateGoesWithNoAddedSlip) {
    // Taken away before the start is chosen, so opening the dialog fails and leaves a message with
    // the template's name in the console.
    engine().resources().Unregister("Ui/Dialogs/RaceStartLightsTachometerMinigame");
    Begin(Record(RaceType::Drag));
    ASSERT_EQ(race->GetRacePhase(), RacePhase::Ready);
    EXPECT_TRUE(Logged("RaceStartLightsTachometerMinigame"));
    // Taps until the race leaves Ready, at most ten times. The three frames before each tap let
    // the start see the previous finger go, since a touch still held does not count as a new one.
    for (int i = 0; i < 10 && race->GetRacePhase() == RacePhase::Ready; ++i) {
        Frames(3, kFrame);
        Tap();
    }
    ASSERT_TRUE(RunUntil([&] { return race->GetRacePhase() == RacePhase::Go; }, 2));
    // Without a dialog there is no gauge to read, so the car starts with zero slip time.
    EXPECT_EQ(Player().startSlipTime, 0);
}

}  // namespace
