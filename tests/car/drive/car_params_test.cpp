/** @file car_params_test.cpp The driving values rule, gears and bad parameters. */
#include "car/drive/car_params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"

namespace {

// Builds parameter sources from the neutral car, changes a few values and checks the driving
// values and gears that CarParams derives from them. Expected numbers are worked out in the tests
// from the same rule: a base value times its coefficient times the clan factor, with km/h turned
// into m/s. Tests with bad input send the engine log to a local list, so that each fallback can be
// matched to its message. The last tests build from race member values and from a car record
// instead of a source.
CarParamsSource Hatch() {
    CarParamsSource s = CarParams::Neutral();
    s.model = "hatch_gt";
    return s;
}

// Seconds to 100 km/h at full throttle, shifting at each gear's top speed.
float ZeroToHundred(const CarParams& p) {
    const float target = 100 / 3.6f;
    float v = 0, t = 0;
    for (int i = 0; i < p.transmission.NumOfGears(); ++i) {
        const Gear& g = p.transmission.gears[static_cast<std::size_t>(i)];
        // Each shift costs the gearbox time, during which the speed is taken as constant. The
        // first gear needs no shift.
        if (i > 0) t += p.gearboxTime;
        // A gear is left at its own top or at the target, whichever comes first, so the last
        // stretch is not counted beyond 100 km/h.
        const float until = std::min(g.MaxSpeed, target);
        t += (until - v) / g.MaxAcceleration;
        v = until;
        if (v >= target) return t;
    }
    // A car whose top speed lies below 100 km/h never gets there, and infinity fails any upper
    // bound.
    return std::numeric_limits<float>::infinity();
}

TEST(CarParamsTest, CoefficientsAndTheClanFactorScaleTheirValues) {
    CarParamsSource s = Hatch();
    s.PowerCoeff = 1.1f;
    s.NitroCoeff = 0.9f;
    s.GripCoeff = 1.2f;
    s.GearboxCoeff = 0.8f;
    s.WeightCoeff = 1.05f;
    // The clan factor of 0.1 helps in both directions: power, nitro and grip are multiplied by
    // 1.1, while shift time and weight, where less is better, are multiplied by 0.9. Power becomes
    // 121 and shift time 0.36.
    s.ClanCoeff = 0.1f;
    const CarParams p(s);
    EXPECT_FLOAT_EQ(p.power, 100 * 1.1f * 1.1f);
    EXPECT_FLOAT_EQ(p.nitro, 40 * 0.9f * 1.1f);
    EXPECT_FLOAT_EQ(p.grip, 0.8f * 1.2f * 1.1f);
    EXPECT_FLOAT_EQ(p.gearboxTime, 0.5f * 0.8f * 0.9f);
    EXPECT_FLOAT_EQ(p.weight, 1400 * 1.05f * 0.9f);
    EXPECT_FLOAT_EQ(p.speedMax, 50) << "180 km/h in m/s";
    EXPECT_FLOAT_EQ(p.wheelAngleMax, 32);
}

TEST(CarParamsTest, GearsFollowTheRatios) {
    CarParamsSource s = Hatch();
    // The zero between 3.6 and 2.2 is skipped and leaves no gap, so 2.2 becomes the second gear.
    s.Gears = {3.6f, 0, 2.2f, 1.5f, 1.15f, 0.95f, 0};  // zero ratios are no gears
    const CarParams p(s);
    ASSERT_EQ(p.transmission.NumOfGears(), 5);
    // The pull of the first gear grows with power over weight; the other gears are scaled from it.
    const float a0 = CarParams::kAccelerationScale * 100 / 1400;
    const std::vector<float> ratios{3.6f, 2.2f, 1.5f, 1.15f, 0.95f};
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const Gear& g = p.transmission.gears[i];
        SCOPED_TRACE(i);
        // Top speeds go by the last ratio, 0.95: the first gear ends at 50 * 0.95 / 3.6 = 13.2 m/s
        // and the last at the full 50.
        EXPECT_FLOAT_EQ(g.MaxSpeed, 50 * 0.95f / ratios[i]);
        // Each gear starts at 0.8 of the previous top, about 10.6 m/s for the second, so
        // neighbouring gears overlap.
        EXPECT_FLOAT_EQ(g.MinSpeed, i == 0 ? 0 : 0.8f * p.transmission.gears[i - 1].MaxSpeed);
        EXPECT_FLOAT_EQ(g.MaxAcceleration, a0 * ratios[i] / 3.6f);
        // Nitro does not depend on the ratio and pushes equally in each gear.
        EXPECT_FLOAT_EQ(g.NitroAcceleration, CarParams::kAccelerationScale * 40 / 1400);
    }
    EXPECT_FLOAT_EQ(p.transmission.MaxSpeed(), 50) << "the last gear tops out at the car's top speed";
}

TEST(CarParamsTest, RecalculateScalesTheStoredValuesWithoutCompounding) {
    CarParams p(Hatch());
    // The first factor is for power and the last for weight, so 100 becomes 120 and 1400 becomes
    // 1260.
    p.Recalculate(1.2f, 1, 1, 1, 0.9f);
    EXPECT_FLOAT_EQ(p.power, 120);
    EXPECT_FLOAT_EQ(p.weight, 1260);
    p.Recalculate(1.2f, 1, 1, 1, 0.9f);
    // Compounding would give 144 here.
    EXPECT_FLOAT_EQ(p.power, 120) << "a second call starts from the stored values again";
    p.Recalculate();
    EXPECT_FLOAT_EQ(p.power, 100);
    // The gears are worked out again too and do not keep the pull of the earlier factors.
    EXPECT_FLOAT_EQ(p.transmission.gears[0].MaxAcceleration, CarParams::kAccelerationScale * 100 / 1400);
}

TEST(CarParamsTest, TheBaseCarsReachAHundredInThreeToSixSeconds) {
    struct Car {
        float power, weight, speedMax, gearbox;
    };
    // Base values of the slowest and of a middle built-in car.
    for (const Car& c : {Car{100, 1400, 180, 0.5f}, Car{180, 1360, 205, 0.5f}}) {
        CarParamsSource s = Hatch();
        s.Power = c.power;
        s.Weight = c.weight;
        s.SpeedMax = c.speedMax;
        s.Gearbox = c.gearbox;
        // Both top speeds, 180 and 205 km/h, lie above 100, so the time is finite.
        const float t = ZeroToHundred(CarParams(s));
        EXPECT_GE(t, 3) << c.power;
        EXPECT_LE(t, 6) << c.power;
    }
}

TEST(CarParamsTest, BadValuesNameTheModelAndFallBackToTheNeutralCar) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogType, const std::string& text) { errors.push_back(text); });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    CarParamsSource s = Hatch();
    s.model = "broken_car";
    s.Power = nan;
    s.Weight = 0;
    s.SpeedMax = -5;
    s.Gearbox = inf;
    // Zero, negative and NaN ratios are all dropped, which leaves no usable gear.
    s.Gears = {0, -1, nan};
    const CarParams p(s);
    engine::Log::SetSink(nullptr);

    EXPECT_FLOAT_EQ(p.power, 100);
    EXPECT_FLOAT_EQ(p.weight, 1400);
    EXPECT_FLOAT_EQ(p.speedMax, 50);
    EXPECT_FLOAT_EQ(p.gearboxTime, 0.5f);
    ASSERT_EQ(p.transmission.NumOfGears(), 1) << "no gear: one gear";
    EXPECT_FLOAT_EQ(p.transmission.gears[0].MaxSpeed, 50);
    EXPECT_TRUE(std::isfinite(p.transmission.gears[0].MaxAcceleration));
    // Five bad inputs give five messages; the gear list counts as one however many of its ratios
    // are bad.
    ASSERT_EQ(errors.size(), 5u);
    for (const auto& e : errors) EXPECT_NE(e.find("'broken_car'"), std::string::npos) << e;
}

}  // namespace

#include "car/drive/race_member_parameters.h"
#include "profile/car_data.h"

namespace {

TEST(CarParamsTest, MemberParametersCarryEveryValueOver) {
    RaceMemberParameters m;
    m.Power = 150;
    m.Nitro = 50;
    m.Grip = 0.9f;
    m.Gearbox = 0.4f;
    m.Weight = 1300;
    m.NitroMaxTime = 4;
    m.NitroRestoreSpeed = 1.2f;
    m.Control = 0.75f;
    m.Collision = 1.1f;
    m.SpeedMax = 216;
    // The unused places are filled with zeros, which count as no gears, so three remain.
    m.Gears = {3.6f, 2.2f, 1.5f, 0, 0, 0, 0};
    m.MaxSteering = 30;
    m.MaxBraking = 1.3f;
    m.StepBraking = 0.2f;
    m.WheelRadius = 0.35f;
    // Only power and weight get a factor: 150 * 1.1 = 165 and 1300 * 0.9 = 1170. The other values
    // must arrive unchanged.
    m.PowerCoeff = 1.1f;
    m.WeightCoeff = 0.9f;
    const CarParams p(m, "coupe_84");
    EXPECT_FLOAT_EQ(p.power, 165);
    EXPECT_FLOAT_EQ(p.weight, 1170);
    EXPECT_FLOAT_EQ(p.nitro, 50);
    EXPECT_FLOAT_EQ(p.grip, 0.9f);
    EXPECT_FLOAT_EQ(p.gearboxTime, 0.4f);
    EXPECT_FLOAT_EQ(p.nitroMaxTime, 4);
    EXPECT_FLOAT_EQ(p.nitroRestoreSpeed, 1.2f);
    EXPECT_FLOAT_EQ(p.control, 0.75f);
    EXPECT_FLOAT_EQ(p.collision, 1.1f);
    // 216 km/h are 60 m/s.
    EXPECT_FLOAT_EQ(p.speedMax, 60);
    EXPECT_FLOAT_EQ(p.wheelAngleMax, 30);
    EXPECT_FLOAT_EQ(p.maxBraking, 1.3f);
    EXPECT_FLOAT_EQ(p.wheelRadius, 0.35f);
    EXPECT_EQ(p.transmission.NumOfGears(), 3);
}

TEST(CarParamsTest, AModelTheConfigurationLacksDrivesAsTheNeutralCar) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogType, const std::string& text) { errors.push_back(text); });
    DataModel::CarData car;
    car.Id = "c1";
    car.Model = "ghost_car";
    const CarParams p(car);
    engine::Log::SetSink(nullptr);
    // Parameters built without any source are the neutral car, which serves as the yardstick here.
    const CarParams neutral;
    EXPECT_FLOAT_EQ(p.power, neutral.power);
    EXPECT_FLOAT_EQ(p.speedMax, neutral.speedMax);
    EXPECT_EQ(p.transmission.NumOfGears(), neutral.transmission.NumOfGears());
    // One message for the missing model, and none for the single values that it lacks.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'ghost_car'"), std::string::npos);
}

}  // namespace
