/** @file utils_test.cpp Shared maths, easing and value types. */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/utils/ease.h"
#include "core/utils/limited_float.h"
#include "core/utils/math_utils.h"
#include "core/utils/range.h"
#include "engine/random.h"

namespace {

using namespace Utils;

TEST(EaseTest, CurvesRunFromZeroToOneButExpo) {
    // Holds the expected end values for each curve, because the Expo curves do not quite reach 0
    // or 1.
    struct Curve {
        const char* name;
        float (*f)(float);
        float at0, at1;
    };
    // These are about 0.000977 and 0.000488, the small remainders by which the Expo curves miss
    // their ends.
    const float e10 = std::pow(2.0f, -10.0f), e11 = std::pow(2.0f, -11.0f);
    const Curve curves[] = {
        {"QuadIn", Ease::QuadIn, 0, 1},       {"QuadOut", Ease::QuadOut, 0, 1},       {"QuadInOut", Ease::QuadInOut, 0, 1},
        {"CubeIn", Ease::CubeIn, 0, 1},       {"CubeOut", Ease::CubeOut, 0, 1},       {"CubeInOut", Ease::CubeInOut, 0, 1},
        {"QuartIn", Ease::QuartIn, 0, 1},     {"QuartOut", Ease::QuartOut, 0, 1},     {"QuartInOut", Ease::QuartInOut, 0, 1},
        {"QuintIn", Ease::QuintIn, 0, 1},     {"QuintOut", Ease::QuintOut, 0, 1},     {"QuintInOut", Ease::QuintInOut, 0, 1},
        {"SineIn", Ease::SineIn, 0, 1},       {"SineOut", Ease::SineOut, 0, 1},       {"SineInOut", Ease::SineInOut, 0, 1},
        {"CircIn", Ease::CircIn, 0, 1},       {"CircOut", Ease::CircOut, 0, 1},       {"CircInOut", Ease::CircInOut, 0, 1},
        {"BackIn", Ease::BackIn, 0, 1},       {"BackOut", Ease::BackOut, 0, 1},       {"BackInOut", Ease::BackInOut, 0, 1},
        {"ElasticIn", Ease::ElasticIn, 0, 1}, {"ElasticOut", Ease::ElasticOut, 0, 1}, {"ElasticInOut", Ease::ElasticInOut, 0, 1},
        {"BounceIn", Ease::BounceIn, 0, 1},   {"BounceOut", Ease::BounceOut, 0, 1},   {"BounceInOut", Ease::BounceInOut, 0, 1},
        {"ExpoIn", Ease::ExpoIn, e10, 1},     {"ExpoOut", Ease::ExpoOut, 0, 1 - e10}, {"ExpoInOut", Ease::ExpoInOut, e11, 1 - e11},
    };
    for (const Curve& c : curves) {
        EXPECT_NEAR(c.f(0), c.at0, 1e-3f) << c.name;
        EXPECT_NEAR(c.f(1), c.at1, 1e-3f) << c.name;
    }
    // The remainder is smaller than the 1e-3 tolerance of the loop, so only this closer comparison
    // tells it from zero.
    EXPECT_FLOAT_EQ(Ease::ExpoIn(0), e10);
    EXPECT_NEAR(Ease::QuadInOut(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(Ease::BackIn(0.2f), 0);  // the back curve dips below its start
}

TEST(MathUtilsTest, RoundsHalfToEven) {
    // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. The second argument
    // is the number of decimals kept.
    EXPECT_DOUBLE_EQ(MathUtils::Round(2.5, 0), 2);
    EXPECT_DOUBLE_EQ(MathUtils::Round(3.5, 0), 4);
    EXPECT_DOUBLE_EQ(MathUtils::Round(1.26, 1), 1.3);
}

TEST(MathUtilsTest, IndexByChanceFollowsWeightsAndNeverPicksZeroWeight) {
    // A fixed seed makes the draws repeatable, so the tolerances below cannot fail by chance from
    // run to run.
    engine::Random::Seed(11);
    int counts[3] = {0, 0, 0};
    // The weights sum to 4, so the expected shares are 1/4, 0 and 3/4.
    for (int i = 0; i < 8000; ++i) counts[MathUtils::GetIndexByChance({1, 0, 3})]++;
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0] / 8000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[2] / 8000.0, 0.75, 0.03);
    // With no weights, or only zero ones, the answer is still index 0, so a caller with an empty
    // list must check for that before indexing.
    EXPECT_EQ(MathUtils::GetIndexByChance({}), 0);
    EXPECT_EQ(MathUtils::GetIndexByChance({0, 0}), 0);
}

TEST(MathUtilsTest, AnglesWrapAndLimit) {
    EXPECT_FLOAT_EQ(MathUtils::ClampAngle(-30), 330);
    EXPECT_FLOAT_EQ(MathUtils::ClampAngle(725), 5);
    // Wraps first and limits second: -30 becomes 330, which is then cut to 300.
    EXPECT_FLOAT_EQ(MathUtils::ClampAngle(-30, 0, 300), 300);
    EXPECT_FLOAT_EQ(MathUtils::LimitAngle(50, 10, 40), 40);
    // A lower limit above the upper one means the arc from 300 through 0 to 60. An angle past 0 is
    // returned continued upwards, 30 + 360 = 390, so results may exceed 360.
    EXPECT_FLOAT_EQ(MathUtils::LimitAngle(30, 300, 60), 390);  // inside an arc across 0
    EXPECT_FLOAT_EQ(MathUtils::LimitAngle(90, 300, 60), 300);
    EXPECT_NEAR(MathUtils::GetAngleSigned({1, 0, 0}, {0, 0, 1}), -90, 1e-3);
    EXPECT_NEAR(MathUtils::GetAngleSigned({0, 0, 1}, {1, 0, 0}), 90, 1e-3);
    // The first point is the corner: the angle there is a right one, while at either other point
    // it would be 45 degrees. The result is in radians, unlike the signed angle above.
    EXPECT_NEAR(MathUtils::GetAngle({0, 0, 0}, {1, 0, 0}, {0, 0, 1}), 1.5708f, 1e-3);
    EXPECT_NEAR(MathUtils::EllipseRadiusAtAngle(0, 2, 1), 2, 1e-5);
    EXPECT_NEAR(MathUtils::EllipseRadiusAtAngle(90, 2, 1), 1, 1e-5);
}

TEST(ValueTypesTest, LimitedFloatClampsMovesAndRangeIsHalfOpen) {
    LimitedFloat f(5, 0, 10);
    // The operators return a new clamped value, 12 cut to 10 and -15 raised to 0, and leave f at
    // 5.
    EXPECT_FLOAT_EQ((f + 7).Current(), 10);
    EXPECT_FLOAT_EQ((f - 20).Current(), 0);
    EXPECT_FLOAT_EQ(f.Current(), 5);
    // A maximum below the minimum of 0 is raised to that minimum, so the limits never cross.
    f.SetMax(-4);
    EXPECT_FLOAT_EQ(f.Max(), 0);
    Range r{1, 2};
    EXPECT_TRUE(r.Contains(1));
    EXPECT_FALSE(r.Contains(2));
    for (int i = 0; i < 100; ++i) {
        const float v = r.Random(1);
        EXPECT_GE(v, 1.0f);
        // The draw is rounded to one decimal, so a value such as 1.97 comes out as 2.0. The upper
        // end can therefore be returned although Contains refuses it.
        EXPECT_LE(v, 2.0f);
        EXPECT_NEAR(v * 10, std::round(v * 10), 1e-3);
    }
}

}  // namespace
