/** @file tyre_minigame_test.cpp The tyre minigame: swipes, skip, grip and the fade to the drag lights. */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "car/drive/start_drag_player_car_modifier.h"
#include "engine/finger_swipe.h"
#include "race/screens/cutscenes/cutscene_fixture.h"
#include "race/screens/cutscenes/race_tyre_minigame_controller.h"
#include "ui/terminal/input_line.h"

namespace {

using cutscene_test::CutsceneTest;
using cutscene_test::PhaseLog;

// Drives the tyre dialog in two ways: opened straight on an initialised drag race to test single
// calls, or reached through the played intro to test the timing around it. Swipes end up as wheel
// speed in the player car's drag-start modifier, and the end of the game turns its percent into
// extra grip, so the tests read their results from the car. Tests that start with Intro wait for
// the StartMinigame phase before they play or skip, then poll frame state until the phase or grip
// changes.
class TyreTest : public CutsceneTest {
protected:
    RaceTyreMinigameController* OpenedDialog() { return engine().FindObjectOfType<RaceTyreMinigameController>(); }
    StartDragPlayerCarModifier& Spin() { return *Player().GetCarModifier<StartDragPlayerCarModifier>(); }
    /// The drag intro played to the dialog.
    RaceTyreMinigameController* Intro() {
        Begin(Record(RaceType::Drag, RaceStartType::Standing, true));
        Frames(2, kFrame);
        Tap();
        // The result of the wait is dropped: on a timeout the lookup below gives null, which is
        // why callers assert on the returned dialog first.
        RunUntil([&] { return OpenedDialog() != nullptr; }, 20);
        return OpenedDialog();
    }
};

TEST_F(TyreTest, OnlyASwipeOfTheShownWayCounts) {
    race->Init(*Record(RaceType::Drag));
    auto* dialog = ui->ShowDialog<RaceTyreMinigameController>("RaceTyreMinigame");
    ASSERT_NE(dialog, nullptr);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        InputType desired;
        engine::Vector2 delta;
        bool counts;
    };
    // The larger axis decides the way and a tie counts as none: (200, -50) is a right swipe, while
    // (-200, 200) is no left swipe. Up is positive y, and zero or NaN movement matches nothing.
    const Case cases[] = {
        {InputType::SwipeLeft, {-200, 0}, true},   {InputType::SwipeLeft, {200, 0}, false},
        {InputType::SwipeLeft, {-200, 200}, false}, {InputType::SwipeRight, {200, -50}, true},
        {InputType::SwipeUp, {0, 200}, true},      {InputType::SwipeUp, {0, -200}, false},
        {InputType::SwipeLeft, {0, 0}, false},     {InputType::SwipeLeft, {nan, 0}, false},
    };
    dialog->OnSwipe({0, {-200, 0}});
    Spin().Start();
    EXPECT_FLOAT_EQ(Spin().wheelRPM, StartDragPlayerCarModifier::kStartRpm) << "no swipe counts before the game";
    dialog->StartGame();
    EXPECT_TRUE(dialog->desired == InputType::SwipeLeft || dialog->desired == InputType::SwipeRight || dialog->desired == InputType::SwipeUp);
    for (const Case& c : cases) {
        // Overwrites the way StartGame picked, so the outcome of a case does not depend on that
        // choice.
        dialog->desired = c.desired;
        // Taken anew for each case because counted swipes add up. No frame runs before the
        // comparison, so the difference comes from this swipe alone.
        const float before = Spin().wheelRPM;
        engine::FingerSwipe::Raise({0, c.delta});
        EXPECT_FLOAT_EQ(Spin().wheelRPM - before, c.counts ? StartDragPlayerCarModifier::kAddRpm : 0)
            << static_cast<int>(c.desired) << " " << c.delta.x << "," << c.delta.y;
    }
    // The terminal's line raises the same notification.
    dialog->desired = InputType::SwipeLeft;
    const float before = Spin().wheelRPM;
    std::string why;
    EXPECT_EQ(InputLine::Apply("swipe left", why), InputLine::Result::Applied);
    EXPECT_FLOAT_EQ(Spin().wheelRPM - before, StartDragPlayerCarModifier::kAddRpm);
    EXPECT_EQ(InputLine::Apply("swipe sideways", why), InputLine::Result::Bad);
}

TEST_F(TyreTest, TheGripBonusIsThePercentTimesTheAddonWithoutABound) {
    race->Init(*Record(RaceType::Drag));
    auto* dialog = ui->ShowDialog<RaceTyreMinigameController>("RaceTyreMinigame");
    ASSERT_NE(dialog, nullptr);
    const float grip = Player().carParams().grip;
    // A percent above 1 shows that nothing clamps it: with the addon counting 1, the bonus is 1.5
    // * 1 = 1.5.
    dialog->percent = 1.5f;
    dialog->EndGame();
    EXPECT_FLOAT_EQ(Player().carParams().grip, grip + 1.5f) << "a missing addon counts 1";
    EXPECT_TRUE(Logged("dragMinigameAddon"));
}

TEST_F(TyreTest, SkippingChangesNoGripAndSpinsNoWheelsOnTheWayToTheDragLights) {
    RaceTyreMinigameController* dialog = Intro();
    ASSERT_NE(dialog, nullptr);
    const float grip = Player().carParams().grip;
    ASSERT_TRUE(RunUntil([&] { return race->GetRacePhase() == RacePhase::StartMinigame; }, 20));
    dialog->SkipGame();
    bool spun = false;
    ASSERT_TRUE(RunUntil([&] {
        // Collected on each poll, since a look at the end alone would miss wheels that spun and
        // stopped on the way.
        spun = spun || Spin().Enabled();
        return race->GetRacePhase() == RacePhase::Ready;
    }, 5));
    EXPECT_FALSE(spun);
    EXPECT_FLOAT_EQ(Player().carParams().grip, grip);
    EXPECT_EQ(OpenedDialog(), nullptr) << "the dialog closed before the lights";
}

TEST_F(TyreTest, PlayingSpinsTheWheelsForTheVibrationAndAddsTheGripOnce) {
    RaceTyreMinigameController* dialog = Intro();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(RunUntil([&] { return race->GetRacePhase() == RacePhase::StartMinigame; }, 20));
    const float grip = Player().carParams().grip;
    dialog->StartGame();
    Frames(1, kFrame);
    const float started = engine::Time::TimeSinceStart();
    ASSERT_TRUE(Spin().Enabled());
    float ended = -1;
    bool fadingAtEnd = false;
    ASSERT_TRUE(RunUntil([&] {
        // The negative start value lets only the first grip change set the time and the overlay
        // state. If grip never changed, ended would stay -1 and the 4.6 check below would fail.
        if (ended < 0 && Player().carParams().grip != grip) {
            ended = engine::Time::TimeSinceStart();
            fadingAtEnd = blackOut->Overlay() != nullptr;
        }
        return race->GetRacePhase() == RacePhase::Ready;
    }, 15));
    EXPECT_NEAR(ended - started, 4.6f, 0.1f) << "the swipes count for the vibration's length";
    EXPECT_GT(Player().carParams().grip, grip) << "the wheels spin by themselves, so a little grip comes";
    EXPECT_FALSE(fadingAtEnd) << "a pause comes between the game and the fade";
    EXPECT_FALSE(Spin().Enabled()) << "the car is put back before the lights";
}

TEST_F(TyreTest, AFadeOfTwoSecondsOrMoreLeavesNoPauseAfterTheGame) {
    // Set before the intro, so the long fade is in force when the game ends.
    blackOut->bleachAnimationTime = 2;
    RaceTyreMinigameController* dialog = Intro();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(RunUntil([&] { return race->GetRacePhase() == RacePhase::StartMinigame; }, 30));
    const float grip = Player().carParams().grip;
    dialog->StartGame();
    bool fadingAtEnd = false;
    ASSERT_TRUE(RunUntil([&] {
        if (Player().carParams().grip != grip) {
            // An overlay that exists with intensity still 0 is a fade that has just begun, in the
            // frame the grip arrived. The null check has to come first because the second half
            // dereferences the overlay.
            fadingAtEnd = blackOut->Overlay() != nullptr && blackOut->Overlay()->intensity == 0;
            return true;
        }
        return false;
    }, 10));
    EXPECT_TRUE(fadingAtEnd);
}

}  // namespace
