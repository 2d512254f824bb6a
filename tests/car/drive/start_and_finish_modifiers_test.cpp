/** @file start_and_finish_modifiers_test.cpp Times, speeds and gears of the start and finish modifiers. */
#include <gtest/gtest.h>

#include <cmath>

#include "car/drive/car_control.h"
#include "car/drive/finish_player_first_car_modifier.h"
#include "car/drive/recording_car_sound.h"
#include "car/drive/start_drag_player_car_modifier.h"
#include "car/drive/start_moving_player_car_modifier.h"
#include "car/drive/start_race_green_light_car_modifier.h"
#include "common/engine_fixture.h"

namespace {

// Supplies cars with chosen gears and a clock that is stepped by hand, so the modifiers run
// without engine frames.
class ModifiersTest : public testing_support::EngineTest {
protected:
    // Starts from the neutral parameters and replaces the gears alone. The engine's object owns
    // the returned control, so a test may call this several times and keep the references.
    CarControl& Car(std::vector<float> gears = CarParams::Neutral().Gears) {
        CarParamsSource s = CarParams::Neutral();
        s.Gears = std::move(gears);
        CarControl& control = engine().CreateObject("car").AddComponent<CarControl>();
        control.SetParams(CarParams(s));
        return control;
    }
    static void Run(CarModifier& m, float seconds, float step) {
        // Rounded, not cut off: 1.98 / 0.02 can land just under 99 in floats, and truncation would
        // then lose a tick.
        const long steps = std::lround(seconds / step);
        for (long i = 0; i < steps; ++i) m.Tick(step);
    }
};

// The launches were silent: nothing asked the car's sound for the squeal or the launch loop.
TEST_F(ModifiersTest, TheGreenLightSquealsThroughTheCarsTyreSound) {
    auto& object = engine().CreateObject("car");
    auto& sound = object.AddComponent<car_drive_testing::RecordingCarSound>();
    // The modifier is given the car object, not the sound, so the sound component is added first.
    StartRaceGreenLightCarModifier squeal(&object);
    ASSERT_TRUE(squeal.Start());
    EXPECT_TRUE(sound.tirePlaying);
    Run(squeal, 1.5f, 0.01f);
    ASSERT_FALSE(sound.tireVolumes.empty());
    EXPECT_NEAR(sound.tireVolumes.back(), 0.8f, 0.01f) << "the top at half time";
    // 1.5 s and 1.6 s make 3.1 s, just past the squeal's 3 s.
    Run(squeal, 1.6f, 0.01f);
    EXPECT_FALSE(squeal.Enabled());
    EXPECT_FALSE(sound.tirePlaying) << "the squeal ends with the launch";
    // The recorder leaves volume calls out of this list, so it proves one start and one stop
    // however many ticks ran.
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"PlayTire", "StopTire"}));
}

TEST_F(ModifiersTest, TheDragSpinRunsTheLaunchLoopAndTheSquealAndGoesBackToIdle) {
    auto& object = engine().CreateObject("car");
    auto& sound = object.AddComponent<car_drive_testing::RecordingCarSound>();
    StartDragPlayerCarModifier spin(&object);
    ASSERT_TRUE(spin.Start());
    EXPECT_EQ(sound.engineKey, "launch");
    EXPECT_TRUE(sound.tirePlaying);
    Run(spin, 0.3f, 0.01f);
    ASSERT_FALSE(sound.pitches.empty());
    // The car's sound must have received the very value the modifier reports, on the last tick
    // too.
    EXPECT_FLOAT_EQ(sound.pitches.back(), spin.EnginePitch());
    // 0.6 is the pitch at 0 rpm. After 0.3 s the wheels turn at about 10 + 54 − 0.9 = 63 rpm, so
    // the pitch must have risen.
    EXPECT_GT(spin.EnginePitch(), 0.6f);
    EXPECT_FLOAT_EQ(sound.tireVolumes.back(), spin.TireVolume());
    // Ends the spin before it has run down. The call list below also fixes the order: the squeal
    // stops first, then the engine goes back to idle.
    spin.ResetCarParamsToDefault();
    EXPECT_EQ(sound.engineKey, "idle");
    EXPECT_FALSE(sound.tirePlaying);
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"SwitchEngineSound launch", "PlayTire", "StopTire", "SwitchEngineSound idle"}));
}

TEST_F(ModifiersTest, TheRollingStartSetsOffInTheThirdGearOrTheLastOfFewer) {
    struct Case {
        std::vector<float> gears;
        int gear;
    };
    // Gear indexes count from 0, so the third gear is 2. With two gears the last is 1, with a
    // single gear 0.
    for (const Case& c : {Case{{3.6f, 2.2f, 1.5f, 1.15f}, 2}, Case{{3.6f, 2.2f}, 1}, Case{{3.6f}, 0}}) {
        CarControl& car = Car(c.gears);
        StartMovingPlayerCarModifier start(car);
        ASSERT_TRUE(start.Start());
        EXPECT_EQ(car.currentGearIndex, c.gear) << c.gears.size() << " gears";
        EXPECT_FLOAT_EQ(car.speed, 30);
        EXPECT_FLOAT_EQ(car.gearChangeTimeout, 0);
        EXPECT_TRUE(car.isStarted && car.isOverrunning);
        // 99 ticks reach 1.98 s, with the modifier still on; two more reach 2.02 s and must have
        // ended it.
        Run(start, 1.98f, 0.02f);
        EXPECT_TRUE(start.Enabled());
        Run(start, 0.04f, 0.02f);
        EXPECT_FALSE(start.Enabled()) << "2 s";
        EXPECT_FALSE(car.isOverrunning);
    }
}

TEST_F(ModifiersTest, TheGreenLightSquealRisesToItsTopAtHalfTimeAndFallsBack) {
    struct Case {
        float clock, volume;
    };
    // A straight rise and fall: 0.75 s is half of the 1.5 s climb and gives half of 0.8, and 2.25
    // s mirrors it on the way down.
    for (const Case& c : {Case{0, 0}, Case{0.75f, 0.4f}, Case{1.5f, 0.8f}, Case{2.25f, 0.4f}, Case{3, 0}})
        EXPECT_NEAR(StartRaceGreenLightCarModifier::VolumeAt(c.clock), c.volume, 1e-5f) << c.clock;
    // Made without a car object, so the modifier must keep its clock and volume with no sound to
    // play them.
    StartRaceGreenLightCarModifier squeal;
    squeal.Start();
    Run(squeal, 1.5f, 0.01f);
    EXPECT_NEAR(squeal.TireVolume(), 0.8f, 0.01f);
    Run(squeal, 1.6f, 0.01f);
    EXPECT_FALSE(squeal.Enabled());
    EXPECT_FLOAT_EQ(squeal.TireVolume(), 0);
}

TEST_F(ModifiersTest, TheDragWheelSpinIsTheSameAtEveryFrameRate) {
    // At 1/144 s the run rounds 86.4 to 86 ticks, about 0.597 s. The missing 0.003 s is worth
    // under 0.01 rpm of decay, well inside the tolerance.
    for (float step : {1 / 30.0f, 1 / 60.0f, 0.02f, 1 / 144.0f}) {
        StartDragPlayerCarModifier spin;
        spin.Start();
        EXPECT_FLOAT_EQ(spin.wheelRPM, 10);
        Run(spin, 0.6f, step);
        // 10 + 180 × 0.3 − 3 × 0.6
        EXPECT_NEAR(spin.wheelRPM, 62.2f, 0.05f) << step;
    }
    StartDragPlayerCarModifier spin;
    spin.Start();
    // The pushes come with no tick between them, so no decay blurs the limit.
    for (int i = 0; i < 12; ++i) spin.AddWheelRPM();
    EXPECT_FLOAT_EQ(spin.wheelRPM, 200) << "held at 200";
    EXPECT_FLOAT_EQ(spin.EnginePitch(), 1.4f);
    EXPECT_FLOAT_EQ(spin.TireVolume(), 1);
    Run(spin, 50, 0.1f);
    // The rise lasts 0.3 s and is swallowed by the limit. The other 49.7 s take 149.1 rpm, leaving
    // 50.9.
    EXPECT_NEAR(spin.wheelRPM, 200 - 3 * 49.7f, 0.05f) << "held at 200 through the rise, then 3 rpm a second";
    // Another 50 s would take 150 rpm from the 50.9 left, so the floor at 0 has to hold.
    Run(spin, 50, 0.1f);
    EXPECT_FLOAT_EQ(spin.wheelRPM, 0) << "decayed, never below 0";
    EXPECT_FLOAT_EQ(spin.EnginePitch(), 0.6f);
}

TEST_F(ModifiersTest, TheRunOutKeepsTheFinishSpeedOverItsDistance) {
    struct Case {
        float speed, metersLeft;
        bool starts;
        float seconds;  // until it stops
    };
    // The time is distance over speed, held to 2 s: 35 m at 35 takes 1 s, while 200 m would take
    // 5.7 s and is cut to 2. A speed of 0.5 or no distance left refuses the start.
    for (const Case& c : {Case{35, 200, true, 2}, Case{35, 35, true, 1}, Case{0.5f, 200, false, 0},
                          Case{35, 0, false, 0}}) {
        CarControl& car = Car();
        car.speed = c.speed;
        FinishPlayerFirstCarModifier runOut(car, c.metersLeft);
        ASSERT_EQ(runOut.Start(), c.starts) << c.speed << " " << c.metersLeft;
        if (!c.starts) continue;
        car.speed = 10;  // whatever else happens, the run-out holds the finish speed
        // The end is bracketed: still running 0.05 s before the expected time, over 0.05 s after
        // it.
        Run(runOut, c.seconds - 0.05f, 0.01f);
        EXPECT_TRUE(runOut.Enabled());
        EXPECT_FLOAT_EQ(car.speed, c.speed);
        Run(runOut, 0.1f, 0.01f);
        EXPECT_FALSE(runOut.Enabled());
    }
}

}  // namespace
