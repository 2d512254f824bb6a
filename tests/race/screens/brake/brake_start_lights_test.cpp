/** @file brake_start_lights_test.cpp The brake start: the needle, the launch it sets and its close. */
#include "race/screens/brake/brake_start_lights_minigame_controller.h"

#include <gtest/gtest.h>

#include "car/drive/brake_race_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "common/engine_fixture.h"
#include "core/event_manager.h"
#include "engine/game_object.h"

namespace {

// Steps the dialog by hand with a bare car, without a race or a screen, so the angle after a known
// time can be calculated exactly.
class BrakeStartLightsTest : public testing_support::EngineTest {
protected:
    BrakeStartLightsTest() {
        car = &engine().CreateObject("car").AddComponent<BrakeRaceCarControl>();
        dialog = &engine().CreateObject("BrakeStartLights").AddComponent<BrakeStartLightsMinigameController>();
        dialog->player = car->GetHandle<BrakeRaceCarControl>();
    }
    // Calls Step directly and runs no engine frames. Any positive duration gives at least one
    // step, so passing the same value twice makes exactly one step of that length.
    void Seconds(float seconds, float dt = 1.0f / 60) {
        for (float t = 0; t < seconds; t += dt) dialog->Step(dt);
    }

    BrakeRaceCarControl* car = nullptr;
    BrakeStartLightsMinigameController* dialog = nullptr;
};

TEST_F(BrakeStartLightsTest, TheNeedleTargetSetsGripAndSlip) {
    struct Case {
        float angle, grip, control;
    };
    // The numbers fit two ramps clamped to 0 and 1. Grip runs from 80 to 200 degrees: at 160 it is
    // 80 / 120 = 0.667. Control runs from 160 to 250: at 200 it is 40 / 90 = 0.444. Full grip is
    // therefore reached before full control.
    for (const Case& c : {Case{0, 0, 0}, Case{80, 0, 0}, Case{160, 0.667f, 0}, Case{200, 1, 0.444f}, Case{250, 1, 1}, Case{300, 1, 1}}) {
        EXPECT_NEAR(dialog->GripCoeffAt(c.angle), c.grip, 1e-3f) << c.angle;
        EXPECT_NEAR(dialog->ControlCoeffAt(c.angle), c.control, 1e-3f) << c.angle;
    }
}

TEST_F(BrakeStartLightsTest, GasHeldThroughTheCountdownPinsTheNeedleQuiveringAndLaunchesAtFull) {
    dialog->StartCountdown();
    car->requestedAccelerate = true;
    // Two seconds bring the needle up to its end first, so the range measured below holds the
    // quiver and not the climb.
    Seconds(2);
    float low = 1000, high = -1000;
    for (int i = 0; i < 120; ++i) {
        dialog->Step(1.0f / 60);
        low = std::min(low, dialog->rpmArrowAngleAnimated);
        high = std::max(high, dialog->rpmArrowAngleAnimated);
    }
    // The needle moves around 250 by at most 2 either way. A spread above 3 shows that it uses
    // most of that band of 4 and is not simply standing still.
    EXPECT_GE(low, 248 - 1e-3f);
    EXPECT_LE(high, 252 + 1e-3f);
    EXPECT_GT(high - low, 3) << "it quivers";
    EXPECT_NEAR(car->startLightsRpmPercent, 1, 1e-3f);

    // The launch happens in the next Step after this flag is set, which passes both coefficients
    // to the car and closes the dialog with the result true.
    dialog->isGoodToGo = true;
    dialog->Step(1.0f / 60);
    EXPECT_FLOAT_EQ(car->gripCoeff, 1);
    EXPECT_FLOAT_EQ(car->controlCoeff, 1);
    EXPECT_FALSE(dialog->isActive);
    EXPECT_FALSE(dialog->IsOpened());
    EXPECT_EQ(std::any_cast<bool>(dialog->Result()), true);
}

TEST_F(BrakeStartLightsTest, NoGasLeavesTheNeedleAtItsLowEndAndTheLaunchWithoutGrip) {
    dialog->StartCountdown();
    car->requestedBrake = true;
    Seconds(1);
    // The target is clamped to 80 first and then lowered by 120 degrees a second, so a frame of
    // 1/60 s ends at 78. The shown needle still stays at 80, as the next line checks.
    EXPECT_FLOAT_EQ(dialog->rpmArrowAngleDesired, 80 - 120.0f / 60) << "falls after the clamp of the frame";
    EXPECT_NEAR(dialog->rpmArrowAngleAnimated, 80, 1e-3f);
    dialog->isGoodToGo = true;
    dialog->Step(1.0f / 60);
    EXPECT_FLOAT_EQ(car->gripCoeff, 0);
    EXPECT_FLOAT_EQ(car->controlCoeff, 0);
}

TEST_F(BrakeStartLightsTest, ReleasedGasLetsTheTargetFallAtFourFifthsOfItsRise) {
    car->requestedAccelerate = true;
    Seconds(0.5f, 0.5f);  // one frame of half a second from the clamp at 80
    // The target rises by 150 degrees a second, so half a second adds 75 and gives 155. The fall
    // is 120 a second, which takes off 60 and leaves 95.
    EXPECT_FLOAT_EQ(dialog->rpmArrowAngleDesired, 80 + 75);
    car->requestedAccelerate = false;
    dialog->Step(0.5f);
    EXPECT_FLOAT_EQ(dialog->rpmArrowAngleDesired, 155 - 60);
}

TEST_F(BrakeStartLightsTest, ARestartOrARaceEndedWhileItCountsClosesItWithoutAStart) {
    for (RacePhase phase : {RacePhase::StartAnimation, RacePhase::FinishStarted}) {
        auto& open = engine().CreateObject("BrakeStartLights").AddComponent<BrakeStartLightsMinigameController>();
        Frames(1);
        open.StartCountdown();
        RacePhaseChangedEvent event;
        event.Phase = phase;
        EventManager::DispatchEvent(event);
        EXPECT_FALSE(open.IsOpened()) << static_cast<int>(phase);
        // The result tells the opener how the dialog ended: false for a cancelled start, true only
        // after a launch.
        EXPECT_EQ(std::any_cast<bool>(open.Result()), false);
        Frames(1);
    }
    // A new dialog is needed, because those of the loop are already closed and could not show that
    // Go leaves one open.
    auto& open = engine().CreateObject("BrakeStartLights").AddComponent<BrakeStartLightsMinigameController>();
    Frames(1);
    RacePhaseChangedEvent go;
    go.Phase = RacePhase::Go;
    EventManager::DispatchEvent(go);
    EXPECT_TRUE(open.IsOpened()) << "other phases leave it open";
}

}  // namespace
