/** @file lane_steering_test.cpp Sideways movement over the lanes and the automatic driver's choices. */
#include "car/drive/lane_steering.h"

#include <gtest/gtest.h>

#include <cmath>

#include "car/drive/automatic_driver_module.h"

namespace {

// Lane centres across the road in metres, from left to right. The index is the lane number, and
// the two outer centres are the borders a car is held at.
const std::vector<float> kSteeringLanes{-3.5f, 0, 3.5f};

// Cuts the time into steps of 0.02 s. Rounding keeps a quotient such as 0.3 / 0.02 at 15 steps
// even if the float division lands just below it.
void Steer(LaneSteering& car, float steering, float seconds, float control = 1) {
    const long steps = std::lround(seconds / 0.02f);
    for (long i = 0; i < steps; ++i) car.Step(kSteeringLanes, steering, control, 0.02f);
}

// The car moves 5 m/s sideways at full steering and control. The change comes half way between two
// centres, at 1.75 m: 1.5 m is still lane 1 and 2 m is lane 0. The offset is measured across the
// road and does not start again at 0 on the new lane.
TEST(LaneSteeringTest, SteeringCrossesOntoTheNeighbourLaneOnceNearerToIt) {
    LaneSteering car{1, 0};
    Steer(car, -1, 0.3f);  // 1.5 m
    EXPECT_EQ(car.lane, 1);
    EXPECT_NEAR(car.offset, -1.5f, 1e-4f);
    Steer(car, -1, 0.1f);  // 2 m: nearer the left lane
    EXPECT_EQ(car.lane, 0);
    Steer(car, 0, 1);
    EXPECT_FLOAT_EQ(car.offset, -3.5f) << "settles on the new lane's centre";
    Steer(car, -1, 2);
    EXPECT_FLOAT_EQ(car.offset, -3.5f) << "held at the border";
    EXPECT_EQ(car.lane, 0);
    // 0.7 s at 5 m/s is 3.5 m, one lane width, which brings the car back to the middle lane.
    Steer(car, 1, 0.7f);
    Steer(car, 0, 1);
    EXPECT_EQ(car.lane, 1);
    EXPECT_NEAR(car.offset, 0, 1e-4f) << "and back";
}

TEST(LaneSteeringTest, ControlSetsTheRateAndBadInputMovesNothing) {
    LaneSteering slow{1, 0};
    Steer(slow, 1, 0.5f, 0.5f);
    // 0.5 s at 5 m/s with half the control makes 1.25 m.
    EXPECT_NEAR(slow.offset, 1.25f, 1e-4f);
    // The car starts off its lane's centre, so a step that merely settled it would show as well.
    // The three calls below have no lanes, a steering that is not a number, and no time.
    LaneSteering car{1, 0.5f};
    car.Step({}, 1, 1, 0.02f);
    car.Step(kSteeringLanes, NAN, 1, 0.02f);
    car.Step(kSteeringLanes, 1, 1, 0);
    EXPECT_FLOAT_EQ(car.offset, 0.5f);
    // The offset of 0 lies on the centre of lane 1, and that decides the lane, not the last valid
    // index 2.
    LaneSteering stray{7, 0};
    stray.Step(kSteeringLanes, 0, 1, 0.02f);
    EXPECT_EQ(stray.lane, 1) << "a lane number beyond the lanes is the nearest one";
}

TEST(AutomaticDriverTest, NitroFromAFullTankOrAZoneAndLaneChangesRoundSlowerCars) {
    struct Case {
        // Nitro needs a full tank or a zone, and no burn already running. A lane change needs a
        // slower car ahead and permission, and takes the left lane before the right when both are
        // free.
        bool full, zone, burning, ahead, left, right, allowed;
        bool nitro;
        float steering;
    };
    for (const Case& c : {Case{false, false, false, false, true, true, true, false, 0},
                          Case{true, false, false, false, false, false, true, true, 0},
                          Case{false, true, false, false, false, false, true, true, 0},
                          Case{true, true, true, false, false, false, true, false, 0},
                          Case{false, false, false, true, true, true, true, false, -1},
                          Case{false, false, false, true, false, true, true, false, 1},
                          Case{false, false, false, true, false, false, true, false, 0},
                          Case{false, false, false, true, true, true, false, false, 0}}) {
        // A fresh driver for each row keeps the flags and the answer of the row before out of this
        // one.
        AutomaticDriverModule driver;
        driver.tankFull = c.full;
        driver.inNitroZone = c.zone;
        driver.nitroBurning = c.burning;
        driver.slowerCarAhead = c.ahead;
        driver.leftLaneFree = c.left;
        driver.rightLaneFree = c.right;
        driver.canChangeLane = c.allowed;
        driver.Update();
        EXPECT_EQ(driver.isNitro, c.nitro);
        EXPECT_FLOAT_EQ(driver.steering, c.steering);
    }
}

}  // namespace
