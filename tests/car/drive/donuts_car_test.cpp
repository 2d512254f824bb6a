/** @file donuts_car_test.cpp The donuts car: needle, speed bands, failures, turn, pose and input.
 */
#include "car/drive/donuts_car.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "car/drive/donuts_car_control.h"
#include "car/drive/donuts_finish_car_modifier.h"
#include "car/drive/donuts_input.h"
#include "car/drive/donuts_minigame.h"
#include "car/drive/donuts_start_car_modifier.h"
#include "car/drive/donuts_wheels.h"
#include "car/drive/set_active_input_event.h"
#include "car/look/car_look_fixture.h"
#include "common/engine_fixture.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"

namespace {

// Stands in for the running game. The tests write its plain fields and the car reads them through
// the interface, so a test picks phase, game type and curve values directly. Assigning phase by
// hand leaves the set list alone, while a SetPhase call is recorded there. An empty set list
// therefore proves that the car asked for no phase change.
struct FakeGame : IDonutsMinigame {
    RacePhase phase = RacePhase::Steady;
    DonutsType type = DonutsType::OnePoint;
    bool dontFailed = false;
    float angleOffset = 0, timeForCurve = 0.75f, carAngle = 0, wheels = 0, distance = 1, bodyX = 0,
          bodyZ = 0;
    std::vector<RacePhase> set;
    RacePhase Phase() const override { return phase; }
    // Takes the new phase as well as recording it, so the car's next step sees the phase it asked
    // for. That is how a test can expect exactly one entry after several failing steps.
    void SetPhase(RacePhase p) override {
        phase = p;
        set.push_back(p);
    }
    DonutsType GameType() const override { return type; }
    bool DontFailed() const override { return dontFailed; }
    float GetAngleOffset() const override { return angleOffset; }
    float GetTimeForCurve() const override { return timeForCurve; }
    float GetCarAngle() const override { return carAngle; }
    float GetWheelsAngle() const override { return wheels; }
    float GetCarDistanceCoeff() const override { return distance; }
    float GetCarBodyXRotate() const override { return bodyX; }
    float GetCarBodyZRotate() const override { return bodyZ; }
};

struct FakeCamera : IDonutsCamera {
    int starts = 0, stops = 0;
    // The latest state, true after a start and false after a stop, so a test can ask whether it
    // shakes now without counting calls.
    bool shaking = false;
    void VibroStart() override {
        ++starts;
        shaking = true;
    }
    void VibroStop() override {
        ++stops;
        shaking = false;
    }
};

// Puts a fake game, a fake camera and a centre at (10, 0, 20) round a hand-built car. The usual
// path is Car() or Going(), then a change to the game's fields, then Steps(), then a look at the
// car or at the phases it asked for.
class DonutsCarTest : public testing_support::EngineTest {
protected:
    DonutsCarTest() {
        // The fixed step equals the frame length that Steps() passes, so the tests can count time
        // in steps: 50 steps are one second.
        engine::Time::SetFixedDeltaTime(0.02f);
        IDonutsMinigame::SetCurrent(&game);
        IDonutsCamera::SetCurrent(&camera);
        centre = &engine().CreateObject("epicenter");
        centre->transform().localPosition = {10, 0, 20};
    }
    // The game and the camera are members of this fixture and die with it, so the registered
    // pointers are cleared here, before the members and the base class go. Space is released so
    // that a held key does not reach the next test.
    ~DonutsCarTest() override {
        engine::Input::SetKey(engine::KeyCode::Space, false);
        IDonutsMinigame::SetCurrent(nullptr);
        IDonutsCamera::SetCurrent(nullptr);
    }

    // Builds the control and its input on one object and links them by hand. The car is already
    // posed round the centre on return, without a step, so fields of the game that shape the pose
    // must be set before this call.
    DonutsCarControl& Car() {
        auto& object = engine().CreateObject("DonutsCar");
        auto& car = object.AddComponent<DonutsCarControl>();
        car.input = &object.AddComponent<DonutsInput>();
        car.SetParams(CarParams(CarParams::Neutral()));
        car.InitModifiers();
        car.ResetParams();
        car.SetEpicenterAndRotation(*centre, {});
        return car;
    }
    /// A car in `Go` at that needle and speed; the first step sees the phase.
    DonutsCarControl& Going(float needle, float speed) {
        auto& car = Car();
        game.phase = RacePhase::Go;
        car.speed = speed;  // the first step in Go must not find it failing
        Steps(1);
        // Set again because the step above can move both: the needle starts at 30, below the
        // stable band, where the speed falls.
        car.tachometerAngle = needle;
        car.speed = speed;
        return car;
    }
    void Hold(bool down) {
        engine::Input::SetKey(engine::KeyCode::Space, down);
        Steps(1);  // seen from the next frame on
    }
    void Steps(int count) { Frames(count, 0.02f); }
    engine::Vector3 Position(const DonutsCarControl& car) const {
        return car.gameObject().transform().localPosition;
    }
    float DistanceFromCentre(const DonutsCarControl& car) const {
        return engine::Vector3::Distance(Position(car), centre->transform().localPosition);
    }

    FakeGame game;
    FakeCamera camera;
    engine::GameObject* centre = nullptr;
};

// The needle moves 150 degrees a second either way: 25 steps are 0.5 s, so 30 goes to 105 and 300
// to 225. The 50-step cases would reach 400 and -90 and check the stops at 300 and 30 instead.
TEST_F(DonutsCarTest, TheNeedleRisesWhileHeldAndFallsOtherwiseWithinItsRange) {
    struct Case {
        bool held;
        float from;
        int steps;
        float to;
    };
    for (const Case& c : {Case{true, 30, 25, 105}, Case{true, 250, 50, 300},
                          Case{false, 300, 25, 225}, Case{false, 60, 50, 30}}) {
        Restart();
        IDonutsCamera::SetCurrent(nullptr);
        centre = &engine().CreateObject("epicenter");
        // Assigned in place, so the pointer registered in the constructor still holds, and the
        // recorded phases are emptied too.
        game = {};
        game.dontFailed = true;  // the needle alone is under test
        engine::Input::SetKey(engine::KeyCode::Space, c.held);
        auto& car = Going(c.from, 100);
        car.tachometerAngle = c.from;
        Steps(c.steps);
        EXPECT_NEAR(car.tachometerAngle, c.to, 1e-3f) << c.held << " from " << c.from;
    }
}

// Ten steps are 0.2 s, so 40 a second makes a change of 8. Outside the increase band but inside
// the stable one the speed stays put, whichever way the needle moves.
TEST_F(DonutsCarTest, TheSpeedFollowsTheBands) {
    struct Case {
        const char* what;
        bool held;
        float needle, change;  // over 0.2 s
    };
    // Stable band 90..300, increase band 180..250; 40 a second either way.
    for (const Case& c :
         {Case{"in the increase band", true, 190, 8}, Case{"below the stable band", false, 80, -8},
          Case{"stable, above the increase band", true, 260, 0},
          Case{"stable, below the increase band", false, 170, 0}}) {
        Restart();
        centre = &engine().CreateObject("epicenter");
        game = {};
        engine::Input::SetKey(engine::KeyCode::Space, c.held);
        auto& car = Going(c.needle, 100);
        car.tachometerAngle = c.needle;
        // The needle itself moves 30 in the 0.2 s, as 150 × 0.2. A case whose needle crossed an
        // edge of the increase band would mix two rates, so the assertion stops the test before a
        // misleading speed check.
        const float needleAfter = c.needle + (c.held ? 30.0f : -30.0f);
        ASSERT_EQ(needleAfter >= 180 && needleAfter <= 250, c.needle >= 180 && c.needle <= 250)
            << "stays in its band";
        Steps(10);
        EXPECT_NEAR(car.speed, 100 + c.change, 1e-3f) << c.what;
    }
}

// The needle climbs 3 a step: 170 is 179 after three steps, just short of the band at 180, and 194
// after five more. Set to 260 it is above the upper edge at 250, and the shaking must end within
// one step.
TEST_F(DonutsCarTest, TheCameraShakesWhileTheNeedleIsInTheIncreaseBand) {
    engine::Input::SetKey(engine::KeyCode::Space, true);
    auto& car = Going(170, 100);
    Steps(3);
    EXPECT_FALSE(camera.shaking);
    Steps(5);  // past 180
    EXPECT_TRUE(camera.shaking);
    car.tachometerAngle = 260;
    Steps(1);
    EXPECT_FALSE(camera.shaking);
}

// Each case runs up to the last step that must still pass, then over the limit, so a limit that
// comes too early fails as well as one that comes too late. The phase may be asked for only once,
// even where two steps follow the limit.
TEST_F(DonutsCarTest, WhenTheCarFails) {
    struct Case {
        const char* what;
        float speed;
        std::array<float, 2> increase;
        float needle;
        bool held;
        int stepsBefore, stepsAfter;  // steps that pass without failing, then those that fail
    };
    for (const Case& c : {
             // below the stable band at 40 a second: 41 → 40.2 → 39.4
             Case{"the speed falls to 40", 41, {180, 250}, 60, false, 1, 1},
             Case{"the increase band closes", 100, {200, 200}, 60, true, 0, 1},
             // the needle falls but stays in the (whole) increase band, so only the input is missed
             Case{"1.5 s without input", 150, {30, 300}, 200, false, 73, 2},
         }) {
        Restart();
        centre = &engine().CreateObject("epicenter");
        game = {};
        engine::Input::SetKey(engine::KeyCode::Space, c.held);
        auto& car = Going(c.needle, c.speed);
        car.speedRangeIncrease = c.increase;
        Steps(c.stepsBefore);
        EXPECT_TRUE(game.set.empty()) << c.what;
        Steps(c.stepsAfter);
        EXPECT_EQ(game.set, std::vector<RacePhase>{RacePhase::AfterFinish}) << c.what;
    }
}

// From 45 the speed loses 0.8 a step and would pass 40 on the seventh. The 100 steps last 2 s, so
// they also outlast the 1.5 s allowed without input, and neither limit may end the game.
TEST_F(DonutsCarTest, AGameThatCannotBeLostHoldsTheSpeedAt40) {
    game.dontFailed = true;
    auto& car = Going(60, 45);
    Steps(100);  // no input, needle below the stable band
    EXPECT_FLOAT_EQ(car.speed, DonutsCarControl::kFailSpeed);
    EXPECT_TRUE(game.set.empty());
    EXPECT_EQ(game.phase, RacePhase::Go);
}

TEST_F(DonutsCarTest, TheOnePointGameFromStartPoseToCircleAndRound) {
    auto& car = Car();
    EXPECT_NEAR(engine::Vector3::Distance(Position(car), engine::Vector3{2, 0, 17}), 0, 1e-4f)
        << "centre + (-8, 0, -3)";
    EXPECT_FLOAT_EQ(car.yaw, 90);
    EXPECT_NEAR((car.gameObject().transform().localRotation * engine::Vector3{0, 0, 1}).x, 1, 1e-4f)
        << "yaw 90";
    Steps(20);
    EXPECT_NEAR(engine::Vector3::Distance(Position(car), engine::Vector3{2, 0, 17}), 0, 1e-4f)
        << "waits at Steady";

    game.phase = RacePhase::StartAnimation;
    Steps(1);
    EXPECT_TRUE(car.GetCarModifier<DonutsStartCarModifier>()->Enabled());
    EXPECT_FLOAT_EQ(car.DonutProgress(), 0) << "0 during the start animation";
    // With the step before, 98 steps or 1.96 s have run, just under the 2 s of the animation. The
    // next three bring it to 2.02 s, so the change to Go falls between the two checks.
    Steps(97);
    EXPECT_TRUE(game.set.empty());
    EXPECT_GT(car.yaw, 0);
    Steps(3);
    EXPECT_EQ(game.set, std::vector<RacePhase>{RacePhase::Go}) << "after its 2 s";
    EXPECT_NEAR(car.yaw, 0, 2.5f) << "from 90 to 0, then the first steps of the turn";
    EXPECT_NEAR(car.speed, DonutsCarControl::kStartSpeed, 1);
    EXPECT_NEAR(DistanceFromCentre(car), DonutsCarControl::DISTANCE_MIN(DonutsType::OnePoint),
                1e-3f);

    // Hold the needle in the stable band: the speed holds and the yaw falls by it.
    car.speedRangeStable = {0, 300};
    car.speedRangeIncrease = {290, 300};
    engine::Input::SetKey(engine::KeyCode::Space, true);
    const float speed = car.speed, yawAtGo = car.yaw;
    Steps(50);
    EXPECT_FLOAT_EQ(car.speed, speed);
    EXPECT_NEAR(yawAtGo - car.yaw, speed, 0.01f) << "the speed in degrees a second, for 1 s";
    EXPECT_NEAR(car.DonutProgress(), std::fabs(car.yaw) / 360, 1e-5f);
    EXPECT_NEAR(DistanceFromCentre(car), 1.5f, 1e-3f) << "round its centre";
}

// Progress is the share of the current turn, with whole turns dropped and the sign ignored: -450
// is one turn and 90, so 0.25, and -1000 is two turns and 280. In the two-point game the yaw has
// no say, and the curve time is returned although the yaw is still -1000.
TEST_F(DonutsCarTest, DonutProgressOfTheOnePointGame) {
    auto& car = Car();
    game.phase = RacePhase::Go;
    struct Case {
        float yaw, progress;
    };
    for (const Case& c : {Case{0, 0}, Case{-90, 0.25f}, Case{-450, 0.25f}, Case{-720, 0},
                          Case{-1000, 280.0f / 360}}) {
        car.yaw = c.yaw;
        EXPECT_NEAR(car.DonutProgress(), c.progress, 1e-5f) << c.yaw;
    }
    game.type = DonutsType::TwoPoints;
    game.timeForCurve = 0.4f;
    EXPECT_FLOAT_EQ(car.DonutProgress(), 0.4f) << "the curve time";
}

// The speed runs down evenly from where it was: 25 steps are 0.5 s and leave 60 of 120. The other
// 26 make 1.02 s, just past the end, where the speed must be exactly 0 and the modifier off.
TEST_F(DonutsCarTest, TheFinishAnimationBringsTheCarToAStopInOneSecond) {
    auto& car = Going(200, 120);
    game.phase = RacePhase::AfterFinish;
    Steps(1);
    ASSERT_TRUE(car.GetCarModifier<DonutsFinishCarModifier>()->Enabled());
    Steps(24);
    EXPECT_NEAR(car.speed, 60, 0.01f);
    const float yaw = car.yaw;
    Steps(26);
    EXPECT_FALSE(car.GetCarModifier<DonutsFinishCarModifier>()->Enabled());
    EXPECT_FLOAT_EQ(car.speed, 0);
    EXPECT_LT(car.yaw, yaw) << "it turns while it still moves";
    EXPECT_TRUE(game.set.empty()) << "a finished game does not fail again";
}

TEST_F(DonutsCarTest, TheTwoPointGamePosesTheCarByTheFigure) {
    game.type = DonutsType::TwoPoints;
    // These are set before Car() because the pose is checked without a step. The heading is 90 -
    // 30 = 60 degrees, and the distance 4 × 2 = 8.
    game.angleOffset = 90;
    game.carAngle = -30;
    game.distance = 2;
    auto& car = Car();
    EXPECT_NEAR(DistanceFromCentre(car), 8, 1e-3f) << "4 × the curve's factor";
    const auto forward = car.gameObject().transform().localRotation * engine::Vector3{0, 0, 1};
    EXPECT_NEAR(forward.x, std::sin(60 * 3.14159265f / 180), 1e-4f)
        << "heading: the offset plus the curve";

    game.phase = RacePhase::StartAnimation;
    // Three seconds, longer than the 2 s after which the one-point animation ends by itself. Here
    // only the Stop() below ends it, and that call is what asks for Go.
    Steps(150);
    auto* start = car.GetCarModifier<DonutsStartCarModifier>();
    EXPECT_TRUE(start->Enabled()) << "the figure's curve ends it, not a clock";
    EXPECT_FLOAT_EQ(car.speed, DonutsCarControl::kStartSpeed);
    start->Stop();
    EXPECT_EQ(game.set, std::vector<RacePhase>{RacePhase::Go});
}

// The events act at once, with no step between dispatch and check, while keys and touches need a
// frame to be seen. Space stays down through both events, so the input must report it again as
// soon as it is released from its hold.
TEST_F(DonutsCarTest, TheInputStartsActiveAndSetActiveInputHoldsAndReleasesIt) {
    auto& input = engine().CreateObject("input").AddComponent<DonutsInput>();
    engine::Input::SetKey(engine::KeyCode::Space, true);
    Steps(1);
    EXPECT_TRUE(input.anyKey()) << "nothing ever unlocks the donuts input";
    SetActiveInputEvent off(false);
    EventManager::DispatchEvent(off);
    EXPECT_FALSE(input.anyKey());
    SetActiveInputEvent on(true);
    EventManager::DispatchEvent(on);
    EXPECT_TRUE(input.anyKey());
    engine::Input::SetKey(engine::KeyCode::Space, false);
    Steps(1);
    EXPECT_FALSE(input.anyKey());
    engine::Input::SetTouch(0, 100, 100);
    Steps(1);
    EXPECT_TRUE(input.anyKey()) << "a finger counts";
    // The fixture's destructor lifts only Space, so the finger has to be taken away here.
    engine::Input::RemoveTouch(0);
}

// The game is taken away before the car is built, so building it must also cope with none. Even
// with the key held, the needle stays at its floor of 30 and the yaw at its starting 90.
TEST_F(DonutsCarTest, WithNoGameTheCarWaits) {
    IDonutsMinigame::SetCurrent(nullptr);
    auto& car = Car();
    engine::Input::SetKey(engine::KeyCode::Space, true);
    Steps(50);
    EXPECT_FLOAT_EQ(car.speed, 0);
    EXPECT_FLOAT_EQ(car.tachometerAngle, 30);
    EXPECT_FLOAT_EQ(car.yaw, 90);
}

}  // namespace

class DonutsCarAssemblyTest : public car_look_testing::CarLookTest {};

// Checks on a car compiled from the first configured record the links that Car() above makes by
// hand. The pointers are asserted before use, since a null one would crash the test instead of
// failing it.
TEST_F(DonutsCarAssemblyTest, CompiledWithControlInputAndWheels) {
    DonutsCar car(Record(GlobalData::Configurations->Cars.front().id));
    car.Compile();
    ASSERT_NE(car.donutsControl(), nullptr);
    EXPECT_EQ(car.gameObject()->GetComponent<DonutsCarControl>(), car.donutsControl());
    ASSERT_NE(car.input(), nullptr);
    EXPECT_EQ(car.donutsControl()->input, car.input());
    EXPECT_TRUE(car.input()->active());
    auto* wheels = car.gameObject()->GetComponent<DonutsWheels>();
    ASSERT_NE(wheels, nullptr);
    EXPECT_EQ(wheels->control, car.donutsControl());
    EXPECT_NE(car.donutsControl()->GetCarModifier<DonutsStartCarModifier>(), nullptr);
    EXPECT_NE(car.donutsControl()->GetCarModifier<DonutsFinishCarModifier>(), nullptr);
}
