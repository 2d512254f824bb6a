/** @file start_lights_test.cpp The lights' timing, the rev gauge's rates, sectors and slip, and the dialog at green. */
#include <gtest/gtest.h>

#include <vector>

#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_builder.h"
#include "race/race_fixture.h"
#include "race/screens/cutscenes/cutscene_fixture.h"
#include "race/screens/cutscenes/race_start_lights_controller.h"
#include "race/screens/cutscenes/race_start_lights_tachometer_minigame_controller.h"
#include "race/screens/cutscenes/tachometer_mini_controller.h"
#include "race/screens/race_hud_panel.h"

namespace {

class StartLightsTest : public race_test::RaceTest {
protected:
    // Builds a new object at each call. The random delays are drawn while it is being built, so a
    // test that wants fixed ones has to overwrite them afterwards and before StartCountdown.
    RaceStartLightsController& Lights(int count = 4) {
        auto& object = engine().CreateObject("Lights");
        // Built asleep, as a template is: the lights wake with their images in place.
        object.SetActive(false);
        object.AddComponent<engine::ui::RectTransform>();
        std::vector<engine::Handle<engine::ui::Image>> images;
        for (int i = 0; i < count; ++i)
            images.push_back(engine::ui::AddImage(object, "Light" + std::to_string(i)).GetHandle<engine::ui::Image>());
        auto& lights = object.AddComponent<RaceStartLightsController>();
        lights.lights = images;
        // Waking comes last, when the component already has its list of images.
        object.SetActive(true);
        return lights;
    }
    TachometerMiniController& Gauge() { return engine().CreateObject("Gauge").AddComponent<TachometerMiniController>(); }
};

TEST_F(StartLightsTest, FourLightsTurnRedEveryHalfSecondThenGreenThenFade) {
    RaceStartLightsController& lights = Lights();
    // With these values the lights turn red at 0.5, 1.0, 1.5 and 2.0 s, all go green at 2.5 s and
    // have faded at 3.0 s.
    lights.delay = 0.5f;
    lights.endDelay = 0;
    lights.startDelay = 0.5f;
    std::vector<float> red;
    float green = -1, faded = -1;
    int greenCalls = 0;
    lights.AddAllGreen([&] { ++greenCalls; });
    lights.StartCountdown();
    constexpr float step = 0.01f;
    for (float t = step; t < 3.5f; t += step) {
        Frames(1, step);
        // The number of times stored so far is also the index of the next light to watch. The loop
        // records several lights if they turn red in one frame, and the limit of 4 keeps the index
        // within the lights that exist.
        while (static_cast<int>(red.size()) < 4 && lights.StateOf(static_cast<int>(red.size())) == RaceStartLightsController::LightState::Red)
            red.push_back(t);
        if (green < 0 && lights.StateOf(0) == RaceStartLightsController::LightState::Green) green = t;
        // The end of the fade is read from isCountdown, which stays true through the green phase.
        if (faded < 0 && !lights.isCountdown) faded = t;
    }
    ASSERT_EQ(red.size(), 4u);
    // A change is seen at the end of the frame that makes it, hence the added step. The last
    // light, k = 3, is expected at 0.5 + 1.5 + 0.01 = 2.01 s, give or take 0.015 s.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(red[static_cast<std::size_t>(k)], 0.5f + 0.5f * static_cast<float>(k) + step, step * 1.5f) << k;
    EXPECT_NEAR(green, 2.5f + step, step * 1.5f);
    EXPECT_NEAR(faded, 3.0f + step, step * 1.5f);
    // The callback must come once, although the lights stay green for many frames.
    EXPECT_EQ(greenCalls, 1);
}

TEST_F(StartLightsTest, TheRandomPaceStaysInItsRangesAndASeedReplaysIt) {
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        // Seeded before the lights are built, because building them draws both delays.
        engine::Random::Seed(seed);
        RaceStartLightsController& lights = Lights();
        EXPECT_GE(lights.delay, 0.5f);
        EXPECT_LE(lights.delay, 1.01f);
        EXPECT_GE(lights.endDelay, 0.0f);
        EXPECT_LE(lights.endDelay, 1.0f);
        // Seeding again with the same number must give a second set of lights exactly the same
        // delays, so they are compared without tolerance.
        engine::Random::Seed(seed);
        RaceStartLightsController& again = Lights();
        EXPECT_EQ(again.delay, lights.delay);
        EXPECT_EQ(again.endDelay, lights.endDelay);
    }
}

TEST_F(StartLightsTest, TheNeedleRatesFollowTheCogAndASmallCogFallsBackToTheActiveCarOr100) {
    // Without a profile there is no active car to take a cog from, so the small values 0 and 9
    // both end at 100 and give the same rates as 100 itself.
    GlobalData::UserProfile.reset();
    for (int cog : {0, 9, 100}) {
        TachometerMiniController& gauge = Gauge();
        gauge.Initialize(cog);
        EXPECT_FLOAT_EQ(gauge.forwardSpeedArrow, 110) << cog;
        EXPECT_FLOAT_EQ(gauge.reverseSpeedArrow, 55) << cog;
    }
    TachometerMiniController& fast = Gauge();
    fast.Initialize(400);
    // Both points fit 60 + cog / 2: 110 at 100 and 260 at 400. The needle falls back at half the
    // rate it rises.
    EXPECT_FLOAT_EQ(fast.forwardSpeedArrow, 260);
    EXPECT_FLOAT_EQ(fast.reverseSpeedArrow, 130);
}

TEST_F(StartLightsTest, TheSectorsSpanTheirRangesByCog) {
    // This gauge stands alone and is not the one in the dialog: it is already at the low end of
    // its spread at 100. The dialog's gauge, tested further down, spreads over 45 to 450.
    for (int cog : {10, 100}) {
        TachometerMiniController& gauge = Gauge();
        gauge.Initialize(cog);
        EXPECT_EQ(gauge.greenAngleRange, gauge.greenAngleRangeMin) << cog;
        EXPECT_EQ(gauge.redAngleRange, gauge.redAngleRangeMin) << cog;
        // The authored green sector is at least a fifth of the needle's travel at the lowest cog.
        const float travel = gauge.arrowExtremumRotate.x - gauge.arrowExtremumRotate.y;
        EXPECT_GE(gauge.greenAngleRange.x - gauge.greenAngleRange.y, travel / 5);
        // Red must enclose green on both sides. In each range x is the larger angle, so red starts
        // no lower and ends no higher than green.
        EXPECT_GE(gauge.redAngleRange.x, gauge.greenAngleRange.x);
        EXPECT_LE(gauge.redAngleRange.y, gauge.greenAngleRange.y);
    }
    for (int cog : {1000, 5000}) {
        TachometerMiniController& gauge = Gauge();
        // At 1000 the spread has reached its far end, and 5000 shows that it is held there and
        // does not run on.
        gauge.Initialize(cog);
        EXPECT_EQ(gauge.greenAngleRange, gauge.greenAngleRangeMax) << cog;
        EXPECT_EQ(gauge.redAngleRange, gauge.redAngleRangeMax) << cog;
    }
}

TEST_F(StartLightsTest, TheSlipComesFromTheSectorOfTheLastFrame) {
    TachometerMiniController& gauge = Gauge();
    gauge.Initialize(100);
    gauge.greenMaxAdditionalSlipTime = 0.2f;
    struct Case {
        float angle;
        float slip;
    };
    const float greenX = gauge.greenAngleRange.x, greenY = gauge.greenAngleRange.y;
    const float redX = gauge.redAngleRange.x, redY = gauge.redAngleRange.y;
    // The slip is 0.2 across green, rises evenly through red to 3 at its outer edge, and stays 3
    // beyond. Half-way through red it is 0.2 + 2.8 * 0.5 = 1.6.
    const Case cases[] = {
        {greenX, 0.2f},                               // the green edge
        {(greenX + greenY) / 2, 0.2f},                // inside green
        {redX, 3},                                    // the outer edge of red, too few revs
        {redY, 3},                                    // the outer edge of red, too many
        {(greenX + redX) / 2, 0.2f + 2.8f * 0.5f},    // half-way in red
        {gauge.arrowExtremumRotate.x - 5, 3},         // outside both
    };
    for (const Case& c : cases) {
        gauge.isImpulse = false;
        // With the pedal off and both rates at zero, Step leaves the needle at the angle set by
        // the test and merely works out its sector.
        gauge.reverseSpeedArrow = gauge.forwardSpeedArrow = 0;
        gauge.targetAngle = c.angle;
        gauge.Step(0.01f);
        EXPECT_NEAR(gauge.GetAdditionalSlipTime(), c.slip, 1e-4f) << c.angle;
    }
    // The sector is the one the needle stood in, not where it is now.
    gauge.targetAngle = greenX - 1;
    // A step of zero time notes that the needle is in green without moving it. The angle is then
    // changed with no further step, so the slip must still be the 0.2 of green.
    gauge.Step(0);
    gauge.targetAngle = gauge.arrowExtremumRotate.x - 5;
    EXPECT_NEAR(gauge.GetAdditionalSlipTime(), 0.2f, 1e-4f);
}

TEST_F(StartLightsTest, ThePedalRaisesTheRevsAtTheRiseRateAndTheNeedleTremblesAtTheStop) {
    TachometerMiniController& gauge = Gauge();
    gauge.Initialize(100);
    // The needle rests at the x angle, and pressing the pedal lowers the angle from there.
    const float rest = gauge.arrowExtremumRotate.x;
    gauge.OnStartImpulseArrow();
    gauge.Step(1);
    EXPECT_NEAR(gauge.targetAngle, rest - 110, 1e-3f);
    gauge.OnStopImpulseArrow();
    // One second up moved the needle by 110, and one second back returns 55 of it, which leaves it
    // 55 from rest.
    gauge.Step(1);
    EXPECT_NEAR(gauge.targetAngle, rest - 55, 1e-3f);
    gauge.OnStartImpulseArrow();
    // Ten seconds at 110 would turn the needle by 1100, so it is held at the stop. It trembles
    // there by up to arrowShakeAbs, which is why the check allows that much.
    gauge.Step(10);
    EXPECT_NEAR(gauge.targetAngle, gauge.arrowExtremumRotate.y, gauge.arrowShakeAbs + 1e-3f);
    EXPECT_NEAR(gauge.GetArrowNormalize(), 1, 0.02f);
}

using cutscene_test::CutsceneTest;

TEST_F(CutsceneTest, AtGreenTheDialogSetsGoThenAddsTheSlipThenSaysGoAndClosesWithTrue) {
    // The race is set up without StartAnimation, so no start cutscene opens or drives a dialog of
    // its own beside this one.
    race->Init(*Record());
    ui->ShowDialog<RaceStartLightsTachometerMinigameController>("RaceStartLightsTachometerMinigame");
    auto* dialog = engine().FindObjectOfType<RaceStartLightsTachometerMinigameController>();
    ASSERT_NE(dialog, nullptr);
    dialog->Init(race->GetPlayerCar());
    std::vector<std::string> order;
    // Notes the car's slip time and the dialog's state at the moment of each event. Reading them
    // after the countdown would show the final values and hide the order.
    struct Watch {
        std::vector<std::string>* order;
        CarControl* car;
        RaceStartLightsTachometerMinigameController* dialog;
        void OnPhase(Events::Event& e) {
            if (static_cast<RacePhaseChangedEvent&>(e).Phase == RacePhase::Go)
                order->push_back("Go slip=" + std::to_string(car->startSlipTime) + (dialog->IsOpened() ? " open" : " closed"));
        }
        void OnLightsGo(Events::Event&) { order->push_back("START_LIGHTS_GO slip=" + std::to_string(car->startSlipTime) + (dialog->IsOpened() ? " open" : " closed")); }
    } watch{&order, &Player(), dialog};
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED, Events::EventHandler::Bind(&watch, &Watch::OnPhase));
    EventManager::AddEventListener(RaceHudPanel::kStartLightsGo, Events::EventHandler::Bind(&watch, &Watch::OnLightsGo));
    // Shared with the waiting routine. It stays empty while the dialog is open and receives a bool
    // once it has closed.
    auto result = std::make_shared<std::any>();
    controller->StartRoutine(dialog->Wait(result));
    dialog->StartCountdown();
    RunUntil([&] { return result->has_value(); }, 5);
    // The listeners go before the first ASSERT, which returns from the test when it fails. Left in
    // place, they would point to watch, a local that no longer exists.
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED, Events::EventHandler::Bind(&watch, &Watch::OnPhase));
    EventManager::RemoveEventListener(RaceHudPanel::kStartLightsGo, Events::EventHandler::Bind(&watch, &Watch::OnLightsGo));
    ASSERT_TRUE(result->has_value());
    EXPECT_TRUE(std::any_cast<bool>(*result));
    // The needle rested outside both sectors: the full slip.
    ASSERT_EQ(order.size(), 2u);
    // At Go the slip is still zero, because it is added after the phase is set. By START_LIGHTS_GO
    // it is 3, and the dialog is open in both events since it closes last.
    EXPECT_EQ(order[0], "Go slip=0.000000 open");
    EXPECT_EQ(order[1], "START_LIGHTS_GO slip=3.000000 open");
    EXPECT_FLOAT_EQ(Player().startSlipTime, 3);
}

// The gauge's sectors were spread over 100 to 1000, a range of the old rating scale: every car
// drew nearly the widest green sector.
TEST_F(CutsceneTest, TheStartDialogsGaugeSpreadsItsSectorsOverTheCarRatings) {
    ui->ShowDialog<RaceStartLightsTachometerMinigameController>("RaceStartLightsTachometerMinigame");
    auto* dialog = engine().FindObjectOfType<RaceStartLightsTachometerMinigameController>();
    ASSERT_NE(dialog, nullptr);
    TachometerMiniController* gauge = dialog->tachometer.Get();
    ASSERT_NE(gauge, nullptr);
    struct Case {
        int cog;
        float share;  // of the way from the widest green sector to the narrowest
    };
    // The ends of the ratings, 45 and 450, give shares 0 and 1. The middle one is (250 - 45) /
    // 405, about 0.506.
    for (const Case& c : {Case{45, 0}, Case{250, (250.0f - 45) / 405}, Case{450, 1}}) {
        gauge->Initialize(c.cog);
        // Here Min names the sector at the lowest rating, which is the widest, so the expected
        // angle runs from Min towards Max as the rating grows.
        const float expected = gauge->greenAngleRangeMin.x + (gauge->greenAngleRangeMax.x - gauge->greenAngleRangeMin.x) * c.share;
        EXPECT_NEAR(gauge->greenAngleRange.x, expected, 1e-3f) << "rating " << c.cog;
    }
}

TEST_F(CutsceneTest, ARestartClosesTheStartDialogWithFalse) {
    race->Init(*Record());
    auto* dialog = RaceStartLightsTachometerMinigameController::Open(race->GetPlayerCar());
    ASSERT_NE(dialog, nullptr);
    auto result = std::make_shared<std::any>();
    // The routine has to be waiting before the phase changes, so that the closing has somewhere to
    // put its result.
    controller->StartRoutine(dialog->Wait(result));
    // Setting StartAnimation is what a restart looks like to the open dialog, which closes itself
    // with false in answer.
    race->SetRacePhase(RacePhase::StartAnimation);
    // Two frames let the waiting routine see the closed dialog and store the answer. The test then
    // reads the stored result and does not touch the dialog again.
    Frames(2, kFrame);
    ASSERT_TRUE(result->has_value());
    EXPECT_FALSE(std::any_cast<bool>(*result));
}

}  // namespace
