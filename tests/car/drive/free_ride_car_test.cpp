/** @file free_ride_car_test.cpp The free ride's bicycle model: pedals, hand brake, steering and
 * tilt. */
#include "car/drive/free_ride_car.h"

#include <gtest/gtest.h>

#include <cmath>

#include "car/drive/free_ride_car_control.h"
#include "car/drive/tilt_input_module.h"
#include "car/look/car_look_fixture.h"
#include "common/engine_fixture.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "state/game_settings.h"

namespace {

// Drives a hand-built car on a rigid body. Tests set the pedals and steering on the control, let
// time run with Seconds(), and read position and heading from the body, not from the object's
// transform.
class FreeRideCarTest : public testing_support::EngineTest {
protected:
    FreeRideCarTest() { engine::Time::SetFixedDeltaTime(0.02f); }
    // Puts the device back to no sideways tilt, since the tilt test leaves 0.4 on the x axis and
    // that input is not part of the car.
    ~FreeRideCarTest() override { engine::Input::SetAcceleration({0, 0, -1}); }

    FreeRideCarControl& Car() {
        auto& object = engine().CreateObject("free ride car");
        // The control drives this body, and without one it does not move at all, as the last test
        // of this fixture shows.
        object.AddComponent<engine::Rigidbody>();
        auto& car = object.AddComponent<FreeRideCarControl>();
        car.SetParams(CarParams(CarParams::Neutral()));
        return car;
    }
    // Rounds to whole steps of 0.02 s. The division is not exact in floats, and plain truncation
    // could lose a step whenever the quotient lands just under a whole number.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / 0.02f)), 0.02f); }
    static engine::Vector3 Position(const FreeRideCarControl& car) {
        return car.gameObject().GetComponent<engine::Rigidbody>()->position();
    }
    static engine::Vector3 Forward(const FreeRideCarControl& car) {
        return car.gameObject().GetComponent<engine::Rigidbody>()->rotation() *
               engine::Vector3{0, 0, 1};
    }
};

// The turn rate is a multiple of the forward speed, so full steering at speed 0 must leave both
// place and heading alone.
TEST_F(FreeRideCarTest, NoThrottleNoSpeed) {
    auto& car = Car();
    car.steeringInput = 1;
    car.handBrake = true;
    Seconds(2);
    EXPECT_FLOAT_EQ(car.Speed(), 0);
    EXPECT_NEAR(engine::Vector3::Distance(Position(car), {}), 0, 1e-5f);
    EXPECT_NEAR(Forward(car).z, 1, 1e-5f) << "steering a standing car turns nothing";
}

TEST_F(FreeRideCarTest, TheThrottlePullsThroughTheGearsUpToTheTopSpeed) {
    auto& car = Car();
    car.acceleration = 1;
    Seconds(1);
    const float afterOne = car.Speed();
    EXPECT_NEAR(afterOne, car.carParams().transmission.gears[0].MaxAcceleration, 0.5f)
        << "first gear's pull";
    // Under an even pull from rest the distance after one second is half the speed reached, v × t
    // / 2 with t = 1. The tolerance covers the fixed steps.
    EXPECT_NEAR(Position(car).z, afterOne / 2, 0.2f) << "straight ahead";
    Seconds(60);
    // Compared as equal, not as near: a minute of full throttle must end on the limit itself,
    // neither creeping towards it nor overshooting.
    EXPECT_FLOAT_EQ(car.Speed(), car.maxSpeed);
    EXPECT_FLOAT_EQ(car.maxSpeed, CarParams(CarParams::Neutral()).speedMax);
    EXPECT_EQ(car.currentGearIndex, car.carParams().transmission.NumOfGears() - 1);
    EXPECT_GT(car.CurrentGear().MaxSpeed, 0);
}

// One second of even slowing takes the deceleration itself off the 20. The hand brake adds to the
// rolling loss rather than replacing it, so its case expects the sum of the two.
TEST_F(FreeRideCarTest, SlowingDown) {
    struct Case {
        const char* what;
        float pedal;
        bool handBrake;
        float deceleration;
    };
    for (const Case& c : {Case{"rolling out", 0, false, FreeRideCarControl::kRollDeceleration},
                          Case{"the brake", -1, false, FreeRideCarControl::kBrakeDeceleration},
                          Case{"the hand brake", 0, true,
                               FreeRideCarControl::kRollDeceleration +
                                   FreeRideCarControl::kHandBrakeDeceleration}}) {
        Restart();
        auto& car = Car();
        car.forwardSpeed = 20;
        car.acceleration = c.pedal;
        car.handBrake = c.handBrake;
        Seconds(1);
        EXPECT_NEAR(car.Speed(), 20 - c.deceleration, 1e-3f) << c.what;
        Seconds(30);
        // Once stopped, a rolling or hand-braked car must stay at 0 or above. Only the held brake
        // pedal may go below, and then no further than the reverse limit.
        EXPECT_GE(car.forwardSpeed, c.pedal < 0 ? -FreeRideCarControl::kReverseSpeedMax : 0)
            << c.what;
    }
}

TEST_F(FreeRideCarTest, TheBrakeStopsThenReverses) {
    auto& car = Car();
    car.forwardSpeed = 5;
    car.acceleration = -1;
    Seconds(0.5f);
    EXPECT_NEAR(car.forwardSpeed, 0, 1e-4f) << "10 m/s² stops 5 m/s in 0.5 s";
    Seconds(1);
    EXPECT_NEAR(car.forwardSpeed, -FreeRideCarControl::kReverseAcceleration, 0.1f);
    Seconds(10);
    EXPECT_FLOAT_EQ(car.forwardSpeed, -FreeRideCarControl::kReverseSpeedMax);
    // The car first rolls about 1.25 m forward while it stops from 5 m/s, so a negative z shows
    // that it has reversed past its start.
    EXPECT_LT(Position(car).z, 0) << "backwards";
    car.acceleration = 1;
    Seconds(0.5f);
    EXPECT_GT(car.forwardSpeed, -FreeRideCarControl::kReverseSpeedMax)
        << "gas while reversing brakes first";
}

TEST_F(FreeRideCarTest, SteeringTurnsByTheBicycleRule) {
    struct Case {
        float steering;
        bool handBrake;
    };
    for (const Case& c : {Case{1, false}, Case{-1, false}, Case{0.5f, false}, Case{1, true}}) {
        Restart();
        auto& car = Car();
        car.forwardSpeed = 10;
        car.acceleration = 0;
        car.steeringInput = c.steering;
        car.handBrake = c.handBrake;
        Seconds(0.02f);
        // The speed is read after the step because the car has already slowed a little in it, and
        // the body's turn rate goes with that new speed. The rate is speed × tan(wheel angle) /
        // wheelbase, with the angle turned from degrees to radians and a further factor under the
        // hand brake.
        const float rate =
            car.forwardSpeed *
            std::tan(c.steering * car.carParams().wheelAngleMax * 3.14159265f / 180) /
            FreeRideCarControl::kWheelBase * (c.handBrake ? FreeRideCarControl::kHandBrakeTurn : 1);
        EXPECT_NEAR(car.gameObject().GetComponent<engine::Rigidbody>()->angularVelocity.y, rate,
                    1e-4f)
            << c.steering;
        Seconds(0.5f);
        // Multiplying by the steering makes one check serve both sides: a left turn gives -x times
        // -1, again positive. It holds only while the car has turned by less than half a circle,
        // hence the short run.
        EXPECT_GT(Forward(car).x * c.steering, 0) << "right is +x, left is -x: " << c.steering;
        EXPECT_GT(Position(car).x * c.steering, 0) << c.steering;
        EXPECT_NEAR(Position(car).y, 0, 1e-5f) << "planar";
    }
}

TEST_F(FreeRideCarTest, TiltSteersWhenTheGyroIsOn) {
    auto& car = Car();
    engine::Input::SetAcceleration({0.4f, 0, -0.9f});
    // Opposite in sign to the tilt, so the result tells which source was used: -1 while the gyro
    // is off, a positive value once it is on.
    car.steeringInput = -1;
    EXPECT_FLOAT_EQ(car.SteeringNow(), -1);
    car.isGyroInput = true;
    // The new acceleration is read after a frame has passed, so one runs before the check.
    Frames(1, 0.02f);
    const GameSettings defaults;
    EXPECT_FLOAT_EQ(car.SteeringNow(),
                    TiltInputModule::Steering(0.4f, defaults.AccelerometerInputSensivity,
                                              defaults.AccelerometerInputUNullZone));
    EXPECT_GT(car.SteeringNow(), 0);
    // Not a number compares false with everything, so a plain clamp might let it through and spoil
    // the body's rotation. The gyro is switched off again so that this value is the one read.
    car.steeringInput = std::nanf("");
    car.isGyroInput = false;
    EXPECT_FLOAT_EQ(car.SteeringNow(), 0) << "a bad value steers straight";
}

// The control gets neither a body nor parameters here. Full throttle for a second must neither
// crash nor build up a speed.
TEST_F(FreeRideCarTest, WithoutABodyItDoesNothing) {
    auto& car = engine().CreateObject("bare").AddComponent<FreeRideCarControl>();
    car.acceleration = 1;
    Seconds(1);
    EXPECT_FLOAT_EQ(car.Speed(), 0);
}

}  // namespace

class FreeRideCarAssemblyTest : public car_look_testing::CarLookTest {};

// The car's compiled body must be moved by the physics, so it is not kinematic, and interpolated
// between fixed steps. A top speed above 0 shows that the record's parameters reached the control.
TEST_F(FreeRideCarAssemblyTest, CompiledOnAnInterpolatedBody) {
    FreeRideCar car(Record(GlobalData::Configurations->Cars.front().id));
    car.Compile();
    ASSERT_NE(car.freeRideControl(), nullptr);
    EXPECT_EQ(car.gameObject()->GetComponent<FreeRideCarControl>(), car.freeRideControl());
    auto* body = car.gameObject()->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->interpolate);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_GT(car.freeRideControl()->maxSpeed, 0);
    EXPECT_EQ(car.controlComp, nullptr) << "not a race car control";
}
