/** @file tachometer_test.cpp The needle from speed and gear: rest, bottom of range, quiver, km/h. */
#include "race/screens/tachometer_controller.h"

#include <gtest/gtest.h>

#include "car/drive/car_control.h"
#include "car/drive/car_params.h"
#include "common/engine_fixture.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"

namespace {

// Checks the needle angle, the gear and speed texts and the speed at the bottom of the current
// gear's range, over a car with a three-gear table. The fixture builds car, dial and texts but
// leaves the dial's player unset: one test sets it and lets frames run, while the others that move
// the needle pass the car control straight to Step.
class TachometerTest : public testing_support::EngineTest {
protected:
    TachometerTest() {
        auto& car = engine().CreateObject("Car");
        control = &car.AddComponent<CarControl>();
        CarParams params;
        // The first two numbers of a gear act as its lowest and highest speed in m/s: the tests
        // below take 20 as the top of the first gear and 15 as the minimum of the third.
        params.transmission.gears = {{0, 20, 5, 0}, {25, 40, 4, 0}, {15, 40, 4, 0}};
        control->SetParams(params);
        auto& dial = engine().CreateObject("Tachometer");
        gear = &engine().CreateObject("Gear").AddComponent<engine::ui::Text>();
        speed = &engine().CreateObject("Speed").AddComponent<engine::ui::Text>();
        tacho = &dial.AddComponent<TachometerController>();
        tacho->currentGearText = gear->GetHandle<engine::ui::Text>();
        tacho->currentSpeedText = speed->GetHandle<engine::ui::Text>();
    }
    CarControl* control = nullptr;
    TachometerController* tacho = nullptr;
    engine::ui::Text* gear = nullptr;
    engine::ui::Text* speed = nullptr;
};

TEST_F(TachometerTest, RestsAtTheBottomOfFirstGear) {
    tacho->player = control->GetHandle<CarControl>();
    Frames(3);
    EXPECT_FLOAT_EQ(tacho->rpmArrowAngleAnimated, 80);
    EXPECT_EQ(gear->text, "1");
    EXPECT_EQ(speed->text, "0");
    EXPECT_FLOAT_EQ(tacho->minSpeedCurrent, 0) << "before any change the bottom is 0";
}

TEST_F(TachometerTest, SpeedReadsInWholeKilometresPerHour) {
    // 27.8 * 3.6 = 100.08, shown as 100.
    EXPECT_EQ(TachometerController::KilometresPerHour(27.8f), 100);
    EXPECT_EQ(TachometerController::KilometresPerHour(0), 0);
}

TEST_F(TachometerTest, TheBottomOfTheRangeKeepsTheShiftSpeedOrFallsToTheGearsMinimum) {
    struct Case {
        int toGear;
        float expectedBottom;
    };
    for (const Case c : {Case{1, 20}, Case{2, 15}}) {
        // A new controller for each case, so the bottom kept from the first change cannot leak
        // into the second.
        TachometerController fresh;
        control->currentGearIndex = 0;
        control->speed = 20;
        control->gearChangeTimeout = 0;
        // This step lets the controller see 20 m/s in first gear before the change. The new bottom
        // is the lower of that speed and the new gear's minimum: min(20, 25) = 20, then min(20,
        // 15) = 15.
        fresh.Step(*control, 1 / 30.0f);
        control->currentGearIndex = c.toGear;
        control->gearChangeTimeout = 0.3f;
        fresh.Step(*control, 1 / 30.0f);
        EXPECT_FLOAT_EQ(fresh.minSpeedCurrent, c.expectedBottom) << "during the change into gear " << c.toGear;
        control->gearChangeTimeout = 0;
        // The speed moves on to 21 to show that the bottom stays fixed after the change.
        control->speed = 21;
        fresh.Step(*control, 1 / 30.0f);
        EXPECT_FLOAT_EQ(fresh.minSpeedCurrent, c.expectedBottom) << "after the change into gear " << c.toGear;
    }
}

TEST_F(TachometerTest, AtTheTopOfTheGearTheNeedleQuiversTwoDegreesTenTimesASecond) {
    control->speed = 20;
    // The extremes take in the very first step, so the needle has to be at the top at once and not
    // climb there.
    float low = 1000, high = -1000;
    for (int i = 0; i < 30; ++i) {
        tacho->Step(*control, 1 / 60.0f);
        low = std::min(low, tacho->rpmArrowAngleAnimated);
        high = std::max(high, tacho->rpmArrowAngleAnimated);
    }
    EXPECT_NEAR(high, 252, 0.01);
    EXPECT_NEAR(low, 248, 0.5);
}

TEST_F(TachometerTest, ADownShiftFallsToItsTargetWithinTheChange) {
    control->speed = 20;
    tacho->Step(*control, 1 / 30.0f);  // at the top of first gear
    control->currentGearIndex = 1;
    control->gearChangeTimeout = 0.2f;
    control->speed = 25;
    for (int i = 0; i < 6; ++i) {
        tacho->Step(*control, 1 / 30.0f);
        // The timeout runs down after the step, so the sixth and last step sees 1/30 s left and
        // must land on 140 + 27.5 = 167.5.
        control->gearChangeTimeout = std::max(0.0f, control->gearChangeTimeout - 1 / 30.0f);
    }
    // Into gear index 1 at 25 m/s with the bottom at 20: a third of the way up 140..250.
    EXPECT_NEAR(tacho->rpmArrowAngleAnimated, 140 + 110 * (5 / 20.0f), 0.5);
}

TEST_F(TachometerTest, GearsBeyondTheTableAndFlatGearsAreSafe) {
    tacho->rpmAngles.resize(2);
    EXPECT_FLOAT_EQ(tacho->RangeOf(5).min, 140) << "the last entry";
    CarParams flat;
    // Lowest and highest speed are equal, so a plain division by the gear's span would give
    // infinity or NaN.
    flat.transmission.gears = {{0, 0, 0, 0}};
    control->SetParams(flat);
    control->currentGearIndex = 0;
    control->speed = 3;
    tacho->Step(*control, 1 / 30.0f);
    EXPECT_TRUE(std::isfinite(tacho->rpmArrowAngleAnimated));
}

}  // namespace
