/** @file brake_race_car_test.cpp The brake car on its spline: the start roll, the pedals and the
 * finish. */
#include "car/drive/brake_race_car.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "car/drive/brake_race.h"
#include "car/drive/brake_race_car_control.h"
#include "car/drive/false_start_brake_loose_car_modifier.h"
#include "car/drive/nitro_car_modifier.h"
#include "car/drive/start_brake_player_car_modifier.h"
#include "car/drive/start_race_green_light_car_modifier.h"
#include "car/look/car_look_fixture.h"
#include "engine/bezier_spline.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"

namespace {

/// The race clock and phase as the car sees them; phases set are kept.
struct FakeBrakeRace : IBrakeRace {
    // A finish time is the difference of these two clocks, for example 12.5 - 4 = 8.5.
    float elapsed = 0, start = 0;
    RacePhase phase = RacePhase::Init;
    std::vector<RacePhase> set;
    float ElapsedTime() const override { return elapsed; }
    float StartTime() const override { return start; }
    RacePhase Phase() const override { return phase; }
    // Tests that write `phase` directly leave `set` untouched, so `set` holds just the phases
    // requested through the interface.
    void SetPhase(RacePhase p) override {
        phase = p;
        set.push_back(p);
    }
};

/// A straight road of 200 m along +z: the parameter is the distance / 200.
std::shared_ptr<engine::BezierSpline> Straight() {
    // Each knot is a position, its incoming handle and its outgoing handle. With the inner handles
    // at one and two thirds of the length the cubic is linear in its parameter: at 0.25 it gives
    // 28.125 + 18.75 + 3.125 = 50 m. The outer handles at -1 and 201 do not shape the segment.
    return std::make_shared<engine::BezierSpline>(
        std::vector<engine::BezierKnot>{{{0, 0, 0}, {0, 0, -1}, {0, 0, 200.0f / 3}},
                                        {{0, 0, 200}, {0, 0, 400.0f / 3}, {0, 0, 201}}},
        false);
}

class BrakeRaceCarTest : public testing_support::EngineTest {
protected:
    BrakeRaceCarTest() {
        // Matches the frame length used by Steps(), so a frame there corresponds to one physics
        // step.
        engine::Time::SetFixedDeltaTime(0.02f);
        IBrakeRace::SetCurrent(&race);
    }
    // The current race is a raw pointer to the `race` member, so it is cleared here, before that
    // member is destroyed.
    ~BrakeRaceCarTest() override { IBrakeRace::SetCurrent(nullptr); }

    /// A car with a kinematic body and body box, as the brake race car is assembled.
    BrakeRaceCarControl& Car(float startTime = 0.1f) {
        // The spline must be set before SetPositionAndRotation, which leaves the car where it is
        // without one. The default start time of 0.1 puts the car at z 20 on the 200 m road, the
        // offset subtracted in later checks.
        auto& object = engine().CreateObject("brake car");
        object.AddComponent<engine::Rigidbody>().isKinematic = true;
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.center = {0, 0.7f, 0};
        box.size = {1.8f, 1.4f, 4.2f};
        auto& car = object.AddComponent<BrakeRaceCarControl>();
        car.SetParams(CarParams(CarParams::Neutral()));
        car.InitModifiers();
        car.ResetParams();
        car.trajectoryBezier = Straight();
        car.startTime = startTime;
        car.SetPositionAndRotation(startTime);
        return car;
    }
    /// A trigger zone from z0 to z1 across the road.
    void Zone(const std::string& tag, float z0, float z1) {
        // The box is centred between its ends: Zone(80, 100) sits at z 90 with a length of 20. It
        // reaches from y -1 to 3 and so spans the height of the car's box.
        auto& zone = engine().CreateObject(tag);
        zone.SetTag(tag);
        zone.transform().localPosition = {0, 1, (z0 + z1) / 2};
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {10, 4, z1 - z0};
    }
    void Steps(int count) { Frames(count, 0.02f); }
    static float Z(const BrakeRaceCarControl& car) {
        return car.gameObject().transform().localPosition.z;
    }

    FakeBrakeRace race;
};

// Times outside 0 to 1 are held at the ends of the road: 1.5 gives z 200 and -1 gives z 0.
TEST_F(BrakeRaceCarTest, ItStandsOnItsSplineHeadingAlongTheTangent) {
    auto& car = Car();
    struct Case {
        float time, z;
    };
    for (const Case& c :
         {Case{0, 0}, Case{0.25f, 50}, Case{1, 200}, Case{1.5f, 200}, Case{-1, 0}}) {
        car.SetPositionAndRotation(c.time);
        EXPECT_NEAR(Z(car), c.z, 0.05f) << c.time;
        EXPECT_NEAR((car.gameObject().transform().localRotation * engine::Vector3{0, 0, 1}).z, 1,
                    1e-4f);
    }
    // A bend to the right: the car heads to +x where the curve does.
    car.trajectoryBezier = std::make_shared<engine::BezierSpline>(
        std::vector<engine::BezierKnot>{{{0, 0, 0}, {0, 0, -1}, {0, 0, 10}},
                                        {{10, 0, 10}, {0, 0, 10}, {20, 0, 10}}},
        false);
    // At the end of the bend the tangent runs from the last knot's incoming handle (0, 0, 10) to
    // its position (10, 0, 10), which is straight along +x.
    car.SetPositionAndRotation(1);
    const auto forward = car.gameObject().transform().localRotation * engine::Vector3{0, 0, 1};
    EXPECT_NEAR(forward.x, 1, 1e-3f);

    // Capturing starts just before the spline is removed, so the entry comes from placing the car
    // without one.
    testing_support::LogCapture log;
    const float before = Z(car);
    car.trajectoryBezier = nullptr;
    car.SetPositionAndRotation(0.5f);
    EXPECT_FLOAT_EQ(Z(car), before) << "no spline: the car stays where it was";
    EXPECT_FALSE(log.entries.empty());
}

TEST_F(BrakeRaceCarTest, TheModifiersItCarries) {
    auto& car = Car();
    EXPECT_NE(car.GetCarModifier<StartBrakePlayerCarModifier>(), nullptr);
    EXPECT_NE(car.GetCarModifier<StartRaceGreenLightCarModifier>(), nullptr);
    EXPECT_NE(car.GetCarModifier<FalseStartBrakeLooseCarModifier>(), nullptr);
    EXPECT_NE(car.GetCarModifier<NitroCarModifier>(), nullptr);
    EXPECT_FLOAT_EQ(car.GetCarModifier<StartBrakePlayerCarModifier>()->duration, 1.5f);
}

// The modifier is ticked by hand here, without engine frames, so what moves the car is the roll
// alone.
TEST_F(BrakeRaceCarTest, TheStartRollEasesOntoTheStartTimeWithThePhysicsStepOff) {
    auto& car = Car(0.1f);
    auto& roll = *car.GetCarModifier<StartBrakePlayerCarModifier>();
    ASSERT_TRUE(roll.Start());
    EXPECT_FALSE(car.isCalcPhysics);
    // The roll begins 0.002 before the start time, which is 0.4 m on this road.
    EXPECT_NEAR(car.trajectoryTime, 0.098f, 1e-5f);
    // Halfway through the 1.5 s the sine is about 0.707, so the time is about 0.09941: some 71 %
    // of the way is done.
    struct Case {
        float clock, time;
    };
    // Sine-out: most of the way is done in the first half.
    for (const Case& c :
         {Case{0, 0.098f}, Case{0.75f, 0.098f + 0.002f * std::sin(0.785398f)}, Case{1.5f, 0.1f}})
        EXPECT_NEAR(StartBrakePlayerCarModifier::TimeAt(0.1f, c.clock), c.time, 1e-6f) << c.clock;
    // 37 ticks of 0.02 s bring the clock to 0.74 s, the value passed to TimeAt below.
    for (int i = 0; i < 37; ++i) roll.Tick(0.02f);
    EXPECT_TRUE(roll.Enabled());
    EXPECT_NEAR(car.trajectoryTime, StartBrakePlayerCarModifier::TimeAt(0.1f, 0.74f), 1e-6f);
    for (int i = 0; i < 39; ++i)
        roll.Tick(0.02f);  // the 76th tick passes 1.5 s whatever the rounding
    EXPECT_FALSE(roll.Enabled()) << "1.5 s";
    EXPECT_FLOAT_EQ(car.trajectoryTime, 0.1f);
    EXPECT_NEAR(Z(car), 20, 0.05f);
    EXPECT_TRUE(car.isCalcPhysics) << "ready to drive at the lights";
}

TEST_F(BrakeRaceCarTest, ThePedalsFromGoOn) {
    auto& car = Car();
    car.requestedAccelerate = true;
    // Half a second with the accelerator held while the phase is still Init.
    Steps(25);
    EXPECT_FLOAT_EQ(car.speed, 0) << "nothing before Go";
    EXPECT_FALSE(car.isStarted);
    race.phase = RacePhase::Go;
    Steps(1);
    EXPECT_TRUE(car.isStarted);
    EXPECT_TRUE(car.GetCarModifier<StartRaceGreenLightCarModifier>()->Enabled())
        << "the launch squeal";
    Steps(100);
    const float launched = car.speed;
    EXPECT_GT(launched, 5);
    // The car started at z 20, so its place along the spline must agree with its own distance
    // counter.
    EXPECT_NEAR(Z(car) - 20, car.metersDriven, 0.1f) << "it drives along the spline what it drove";

    struct Case {
        bool accelerate, brake;
        float deceleration;
    };
    // Ten steps last 0.2 s, hence the factor in the expected loss of speed. The speed is put back
    // to `launched` for each case, so the cases do not build on one another. With both pedals down
    // the brake wins.
    for (const Case& c : {Case{false, false, BrakeRaceCarControl::kRollDeceleration},
                          Case{false, true, BrakeRaceCarControl::kBrakeDeceleration},
                          Case{true, true, BrakeRaceCarControl::kBrakeDeceleration}}) {
        car.speed = launched;
        car.requestedAccelerate = c.accelerate;
        car.requestedBrake = c.brake;
        Steps(10);
        EXPECT_NEAR(car.speed, launched - 0.2f * c.deceleration, 1e-3f) << c.accelerate << c.brake;
    }
    // The accelerator is still held from the last case, so this stop and the standstill after it
    // happen with both pedals down.
    car.requestedBrake = true;
    Steps(100);
    EXPECT_FLOAT_EQ(car.speed, 0) << "braked to a standstill, never backwards";
    // Both pedals held at a standstill: the brake holds the car, step after step.
    const float z = Z(car);
    // Checked after each single step, so a car that creeps forward on alternate steps would be
    // noticed.
    for (int i = 0; i < 5; ++i) {
        Steps(1);
        EXPECT_FLOAT_EQ(car.speed, 0) << i;
    }
    EXPECT_FLOAT_EQ(Z(car), z);
}

// Braking begins at z 70, 90 and 30 in turn. From 70 the car halts inside the zone, from 90 it
// runs out of it past z 100, and from 30 it never reaches z 80. Overshooting still finishes the
// race but leaves IsInFinishZone() false.
TEST_F(BrakeRaceCarTest, HowTheRaceEnds) {
    struct Case {
        const char* what;
        float brakeAt;  // metres from the start (z 20) at which the brake goes on
        bool finished, inZone;
    };
    // Zone "Finish" at z 80..100, "FinishPoint" at z 100..102; the car sets off from z 20 at
    // 20 m/s and rolls out until it brakes.
    for (const Case& c :
         {Case{"stops in the zone", 50, true, true}, Case{"brakes too late", 70, true, false},
          Case{"stops short of the zone", 10, false, false}}) {
        Restart();
        // Assigned in place, so the address handed to SetCurrent stays the same while the clocks,
        // the phase and the recorded phases are reset.
        race = {};
        race.phase = RacePhase::Go;
        race.elapsed = 12.5f;
        race.start = 4;
        Zone("Finish", 80, 100);
        Zone("FinishPoint", 100, 102);
        auto& car = Car(0.1f);
        // One step under Go starts the car before its speed is forced to 20.
        Steps(1);
        car.speed = 20;
        while (car.metersDriven < c.brakeAt) Steps(1);
        car.requestedBrake = true;
        // Four seconds, enough for the car to stand still in all three cases.
        Steps(200);
        EXPECT_EQ(car.isFinished, c.finished) << c.what;
        EXPECT_EQ(car.IsInFinishZone(), c.inZone) << c.what;
        // The comparison is with the whole list, so the finish must be announced exactly once, or
        // not at all.
        EXPECT_EQ(race.set, c.finished ? std::vector<RacePhase>{RacePhase::FinishStarted}
                                       : std::vector<RacePhase>{})
            << c.what;
        if (c.finished) {
            EXPECT_FLOAT_EQ(car.finishElapsedTime, 8.5f) << "the race's time since Go";
        }
        EXPECT_FLOAT_EQ(car.speed, 0) << c.what;
    }
}

// Finish() is called directly, without any zone on the road. It has to release the accelerator
// that the test still holds and brake by itself, as requestedBrake is not set here.
TEST_F(BrakeRaceCarTest, FinishStopsThePullAndBrakesToAHalt) {
    auto& car = Car();
    race.phase = RacePhase::Go;
    car.requestedAccelerate = true;
    Steps(100);
    race.elapsed = 7;
    race.start = 2;
    car.Finish();
    EXPECT_TRUE(car.isFinished);
    EXPECT_FALSE(car.requestedAccelerate);
    EXPECT_FLOAT_EQ(car.finishElapsedTime, 5);
    const float speed = car.speed;
    Steps(5);
    // Five steps last 0.1 s; the lower bound of 0 covers a car that stops within them.
    EXPECT_NEAR(car.speed, std::max(0.0f, speed - 0.1f * BrakeRaceCarControl::kBrakeDeceleration),
                1e-3f);
    Steps(300);
    EXPECT_FLOAT_EQ(car.speed, 0);
}

// The speed falls evenly to zero over 2 s, so 50 ticks, or 1 s, take it from 6 to 3. No phase is
// set until the slide is over.
TEST_F(BrakeRaceCarTest, TheFalseStartSlidesToAHaltThenEndsTheRace) {
    auto& car = Car();
    car.speed = 6;
    auto& loss = *car.GetCarModifier<FalseStartBrakeLooseCarModifier>();
    ASSERT_TRUE(loss.Start());
    EXPECT_FALSE(car.isCalcPhysics);
    for (int i = 0; i < 50; ++i) loss.Tick(0.02f);
    EXPECT_NEAR(car.speed, 3, 1e-3f);
    EXPECT_TRUE(loss.Enabled());
    EXPECT_TRUE(race.set.empty());
    // Tick 101 in total reaches 2.02 s, past the end even if the summed floats fall slightly short
    // of 2 s at tick 100.
    for (int i = 0; i < 51; ++i) loss.Tick(0.02f);
    EXPECT_FALSE(loss.Enabled()) << "done after its 2 s";
    EXPECT_FLOAT_EQ(car.speed, 0);
    EXPECT_EQ(race.set, std::vector<RacePhase>{RacePhase::AfterFinish});
    // From z 20 the slide covers 6 * 2 / 2 = 6 m.
    EXPECT_NEAR(car.mainPositionFinal.z, 26, 0.1f) << "it slid on: half its speed for 2 s";
}

}  // namespace

class BrakeRaceCarAssemblyTest : public car_look_testing::CarLookTest {};

// Compiles a car from the first configured record instead of assembling it by hand as Car() does,
// and checks that the result has the parts the tests above put together themselves.
TEST_F(BrakeRaceCarAssemblyTest, CompiledWithItsControlAndBodyBox) {
    BrakeRaceCar car(Record(GlobalData::Configurations->Cars.front().id));
    car.Compile();
    // ASSERT, because the following lines dereference the control.
    ASSERT_NE(car.brakeControl(), nullptr);
    EXPECT_EQ(car.gameObject()->GetComponent<BrakeRaceCarControl>(), car.brakeControl());
    // A positive top speed shows that the control was given parameters during Compile().
    EXPECT_GT(car.brakeControl()->carParams().speedMax, 0);
    EXPECT_NE(car.gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_NE(car.brakeControl()->GetCarModifier<NitroCarModifier>(), nullptr);
}
