/** @file car_control_test.cpp Shifts, pull, nitro, braking and hits of the race car model. */
#include "car/drive/car_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/engine_fixture.h"
#include "core/event_dispatcher.h"
#include "core/event_handler.h"

namespace {

// Checks the longitudinal car model by stepping a bare CarControl by hand, with no track, input or
// collider around it. The fixture switches off the control's own physics, gives it the neutral
// values and marks it started, so a test decides exactly how many steps pass. Shift sounds arrive
// through a local dispatcher and are only counted. Tests set the public fields that other parts of
// a car would set, step, and then read speed, gear and pull back.
struct Sounds {
    int count = 0;
    void On(Events::Event&) { ++count; }
};

class CarControlTest : public testing_support::EngineTest {
protected:
    CarControlTest() : control(engine().CreateObject("car").AddComponent<CarControl>()) {
        car.AddListener(CarControl::kGearChangeSound, Events::EventHandler::Bind(&sounds, &Sounds::On));
        control.carEvents = &car;
        control.isCalcPhysics = false;  // the tests step it themselves
        control.SetParams(CarParams());
        // Without this flag a step leaves the speed at 0, as the last test shows.
        control.isStarted = true;
    }
    // Stops half a step early because adding 0.02 in floats rarely lands on the exact end. One
    // second thus gives 50 steps, not 49 or 51.
    void Drive(float seconds, float step = 0.02f) {
        for (float t = 0; t < seconds - step / 2; t += step) control.StepDrive(step);
    }

    Events::EventDispatcher car;
    Sounds sounds;
    CarControl& control;
};

TEST_F(CarControlTest, GearRequestsThatAreIgnoredAndUpShiftsThatStartTheTimer) {
    const int gears = control.carParams().transmission.NumOfGears();
    ASSERT_EQ(gears, 5);
    // A pull other than 0 makes it visible if an ignored request resets it.
    control.acceleration = 3;
    control.ApplyTransmission(-1);
    // Valid gears are 0 to 4, so the number of gears is the first index that is too high.
    control.ApplyTransmission(gears);
    EXPECT_EQ(control.currentGearIndex, 0);
    EXPECT_FLOAT_EQ(control.acceleration, 3) << "an ignored request changes nothing";

    // A request may skip gears, here from 0 straight to 2.
    control.ApplyTransmission(2);
    EXPECT_EQ(control.currentGearIndex, 2);
    EXPECT_FLOAT_EQ(control.gearChangeTimeout, control.carParams().gearboxTime);
    EXPECT_FLOAT_EQ(control.acceleration, 0);
    EXPECT_EQ(sounds.count, 1);
    control.ApplyTransmission(1);
    EXPECT_EQ(control.currentGearIndex, 2) << "ignored while the shift runs";

    // No step runs here to count the timer down, so it is cleared by hand to let the next request
    // through.
    control.gearChangeTimeout = 0;
    control.ApplyTransmission(1);
    EXPECT_EQ(control.currentGearIndex, 1);
    EXPECT_FLOAT_EQ(control.gearChangeTimeout, 0) << "a down-shift takes no time";
    EXPECT_EQ(sounds.count, 1) << "and makes no shift sound";
}

TEST_F(CarControlTest, FullThrottleShiftsUpThroughTheGearsToTheTopSpeed) {
    const CarTransmission& t = control.carParams().transmission;
    int shiftsWithoutPull = 0;
    float seconds = 0, toHundred = -1;
    // 3000 steps of 0.02 are 60 seconds, enough to settle at the top speed.
    for (int step = 0; step < 3000; ++step) {
        const int gear = control.currentGearIndex;
        control.StepDrive(0.02f);
        seconds += 0.02f;
        if (control.currentGearIndex != gear) {
            EXPECT_EQ(control.currentGearIndex, gear + 1);
            EXPECT_FLOAT_EQ(control.acceleration, 0) << "no pull in the step of the shift";
            ++shiftsWithoutPull;
        }
        EXPECT_LE(control.speed, t.MaxSpeed() + 1e-4f);
        // Keeps only the first moment at 100 km/h, which is 27.8 m/s. If it is never reached, the
        // value stays -1 and fails the lower bound below.
        if (toHundred < 0 && control.speed >= 100 / 3.6f) toHundred = seconds;
    }
    EXPECT_EQ(shiftsWithoutPull, t.NumOfGears() - 1);
    EXPECT_EQ(control.currentGearIndex, t.NumOfGears() - 1);
    EXPECT_NEAR(control.speed, t.MaxSpeed(), 1e-3f);
    EXPECT_GE(toHundred, 3);
    EXPECT_LE(toHundred, 6);
}

TEST_F(CarControlTest, StartSlipHalvesThePullAndNitroAddsItsOwn) {
    const Gear first = control.carParams().transmission.gears[0];
    struct Case {
        float slip;
        bool nitro;
        float expected;
    };
    // Slip halves the engine's pull but leaves nitro whole. With a pull of 6 and nitro of 2 the
    // four cases would give 6, 3, 8 and 5.
    for (const Case& c : {Case{0, false, first.MaxAcceleration}, Case{1, false, first.MaxAcceleration / 2},
                          Case{0, true, first.MaxAcceleration + first.NitroAcceleration},
                          Case{1, true, first.MaxAcceleration / 2 + first.NitroAcceleration}}) {
        // Puts speed back to 0, so that one step ends at exactly pull times 0.02. The started flag
        // is set again afterwards, so the case does not depend on what the reset leaves.
        control.ResetParams();
        control.isStarted = true;
        control.startSlipTime = c.slip;
        control.nitroBurning = c.nitro;
        control.StepDrive(0.02f);
        EXPECT_FLOAT_EQ(control.acceleration, c.expected) << c.slip << " " << c.nitro;
        EXPECT_FLOAT_EQ(control.speed, c.expected * 0.02f);
    }
}

TEST_F(CarControlTest, ManualGearsHoldTheGearsTopAndBrakeZonesStopAtTheirSpeed) {
    control.isManualTransmissionControl = true;
    Drive(10);
    EXPECT_EQ(control.currentGearIndex, 0);
    // With manual gears the speed is held at the top of the first gear, since nobody asks for a
    // shift.
    EXPECT_FLOAT_EQ(control.speed, control.CurrentGear().MaxSpeed);

    control.isManualTransmissionControl = false;
    Drive(20);
    const float fast = control.speed;
    // Braking is in m/s per second, so one second takes off 10. The further five could take off
    // 50, and the zone's speed of 20 is what ends it.
    control.braking = 10;
    control.brakeResultSpeed = 20;
    Drive(1);
    EXPECT_NEAR(control.speed, fast - 10, 1e-3f);
    Drive(5);
    EXPECT_FLOAT_EQ(control.speed, 20) << "braked to the zone's speed, not below";
}

TEST_F(CarControlTest, AHitKeepsAShareOfTheSpeedByTheCarsCollisionValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float damage, collision, kept;
    };
    // The rows fit 40 * (1 - damage / (2 * collision)), held between 0 and 40: damage 0.5 keeps
    // 30, and damage 1 at collision 2 keeps 30 as well. Collision 0 and -3 act like a tiny
    // positive value, so nothing is divided by zero. Damage that is NaN or negative costs nothing.
    for (const Case& c : {Case{0, 1, 40}, Case{1, 1, 20}, Case{0.5f, 1, 30}, Case{2, 1, 0}, Case{5, 1, 0},
                          Case{1, 2, 30}, Case{0.01f, 0, 20}, Case{1, -3, 0}, Case{nan, 1, 40}, Case{-1, 1, 40}})
        EXPECT_FLOAT_EQ(CarControl::SpeedAfterHit(40, c.damage, c.collision), c.kept) << c.damage << " " << c.collision;
    control.speed = 40;
    EXPECT_FLOAT_EQ(control.ApplyHit(1), 20) << "the neutral car's collision is 1";
    EXPECT_FLOAT_EQ(control.speed, 20);
}

TEST_F(CarControlTest, ACarThatIsNotRunningStandsStill) {
    control.isStarted = false;
    Drive(1);
    EXPECT_FLOAT_EQ(control.speed, 0);
    control.isStarted = true;
    control.isFinished = true;
    Drive(1);
    EXPECT_FLOAT_EQ(control.speed, 0);
    EXPECT_FALSE(control.IsRunning());
    // Setting the finished flag by hand records no finish time.
    EXPECT_FLOAT_EQ(control.finishElapsedTime, CarControl::kNotFinished);
}

}  // namespace
