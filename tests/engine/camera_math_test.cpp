/** @file camera_math_test.cpp Angle and rotation blends, keyed curves and the physics-step wait. */
#include <gtest/gtest.h>

#include <cmath>

#include "common/engine_fixture.h"
#include "engine/angle_math.h"
#include "engine/keyframe_curve.h"
#include "engine/random.h"
#include "engine/random_sphere.h"
#include "engine/rotation.h"
#include "engine/rotation_interpolation.h"
#include "engine/time.h"
#include "engine/wait_for_fixed_update.h"

namespace {

using namespace engine;

// Checks the engine's maths against known values: angle and quaternion blends, random sphere
// points and keyed curves. Those functions are called directly and mostly compared within a
// tolerance. The last test needs an engine, because its routine belongs to a component and resumes
// as frames run physics steps.
TEST(CameraMathTest, AnglesGoTheShorterWayAndFactorsClamp) {
    struct Case {
        float a, b, t, lerp;
    };
    // Results are not wrapped into one turn: 350 to 10 is 20 upward, so halfway is 360, and 720 to
    // 10 ends at 730. An exact half turn goes upward from either sign, so 0 to -180 ends at 180.
    for (const Case& c : {Case{350, 10, 0.5f, 360}, Case{10, 350, 0.5f, 0}, Case{0, 180, 1, 180}, Case{0, -180, 1, 180},
                          Case{0, 90, 2, 90}, Case{0, 90, -1, 0}, Case{720, 10, 1, 730}})
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.lerp, 1e-3) << c.a << " to " << c.b;
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // The step of 50 is more than the 20 left, so it stops on the target, given as 370 to stay
    // continuous with 350.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 370);
    // Zero counts as positive here; the result is not 0.
    EXPECT_FLOAT_EQ(Mathf::Sign(0), 1);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 3), 4);
}

TEST(CameraMathTest, EulerAnglesAreTheInverseOfEulerInZeroTo360) {
    for (const Vector3 angles : {Vector3{10, 200, 30}, Vector3{350, 5, 359}, Vector3{0, 0, 0}, Vector3{80, 90, 10}}) {
        const Vector3 back = Rotation::EulerAngles(Rotation::Euler(angles));
        // Different angle triples can describe one rotation, so the round trip is compared as
        // rotations and not number by number.
        EXPECT_NEAR(Rotation::Angle(Rotation::Euler(back), Rotation::Euler(angles)), 0, 0.05);
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0);
            EXPECT_LT(v, 360);
        }
    }
}

TEST(CameraMathTest, QuaternionLerpTakesTheShorterArcAndRotateTowardsIsBounded) {
    const Quaternion a = Rotation::Euler(0, 10, 0);
    Quaternion b = Rotation::Euler(0, 50, 0);
    b = {-b.x, -b.y, -b.z, -b.w};  // the same turn on the far side
    // `b` is negated, so a blend that ignored the sign would leave the short arc; halfway from 10
    // to 50 must still be 30.
    EXPECT_NEAR(Rotation::EulerAngles(Rotation::Lerp(a, b, 0.5f)).y, 30, 0.5);
    EXPECT_EQ(Rotation::Lerp(a, b, 7), Rotation::Lerp(a, b, 1));
    const Quaternion step = Rotation::RotateTowards(a, Rotation::Euler(0, 50, 0), 5);
    EXPECT_NEAR(Rotation::Angle(a, step), 5, 1e-2);
    EXPECT_NEAR(Rotation::Angle(Rotation::RotateTowards(a, b, 90), b), 0, 1e-3) << "no overshoot";
    const Quaternion q = Rotation::Euler(20, 30, 40);
    EXPECT_NEAR(Rotation::Angle(Rotation::Multiply(q, Rotation::Inverse(q)), {}), 0, 1e-3);
}

TEST(CameraMathTest, SpherePointsLieInsideAndOn) {
    // A fixed seed gives the same 200 samples on every run.
    Random::Seed(3);
    for (int i = 0; i < 200; ++i) {
        EXPECT_LE(RandomSphere::InsideUnitSphere().Magnitude(), 1.0001f);
        EXPECT_NEAR(RandomSphere::OnUnitSphere().Magnitude(), 1, 1e-4);
    }
}

TEST(CameraMathTest, CurvesAreHermiteBetweenKeysAndHeldOutside) {
    const KeyframeCurve straight = KeyframeCurve::Linear(0, 1, 2, 5);
    // The line climbs 2 per unit, so 0.5 gives 1 + 2 * 0.5 = 2; times -1 and 9 take the value of
    // the nearest end key.
    for (auto [t, v] : {std::pair{-1.f, 1.f}, {0.f, 1.f}, {0.5f, 2.f}, {1.f, 3.f}, {2.f, 5.f}, {9.f, 5.f}})
        EXPECT_NEAR(straight.Evaluate(t), v, 1e-5) << t;
    const KeyframeCurve eased({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // With flat tangents the curve is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125.
    EXPECT_NEAR(eased.Evaluate(0.25f), 0.15625f, 1e-5) << "smoothstep with flat tangents";
    // The 2s are the slope leaving the first key and the slope entering the second. They cancel at
    // 0.5, while at 0.1 they lift the value to about 0.172, above the straight line.
    const KeyframeCurve steep({{0, 0, 0, 2}, {1, 1, 2, 0}});
    EXPECT_NEAR(steep.Evaluate(0.5f), 0.5f, 1e-5);
    EXPECT_GT(steep.Evaluate(0.1f), 0.1f);
    EXPECT_EQ(KeyframeCurve().Evaluate(0.3f), 0);
    KeyframeCurve copy = straight;
    copy = KeyframeCurve::Linear(0, 9, 1, 9);
    EXPECT_NEAR(straight.Evaluate(0.5f), 2, 1e-5) << "a copy owns its keys";
}

class FixedStepHolder : public Component {};

// Counts before it waits, so `count` is one more than the physics steps waited through. The loop
// has no end of its own, and `count` must outlive the routine.
engine::Routine CountPhysicsSteps(int& count) {
    for (;;) {
        ++count;
        co_yield WaitForFixedUpdate{};
    }
}

class PhysicsStepWaitTest : public testing_support::EngineTest {};

TEST_F(PhysicsStepWaitTest, AWaitingRoutineResumesOnceAfterEachPhysicsStep) {
    Time::SetFixedDeltaTime(0.02f);
    auto& holder = engine().CreateObject("holder").AddComponent<FixedStepHolder>();
    int count = 0;
    holder.StartRoutine(CountPhysicsSteps(count));
    EXPECT_EQ(count, 1) << "the first step runs at once";
    // The extra 0.0001 keeps rounding from leaving the third 0.02 step just short.
    Frames(1, 0.0601f);  // three physics steps
    EXPECT_EQ(count, 4);
    Frames(1, 0.005f);  // none
    EXPECT_EQ(count, 4);
    holder.StopAllRoutines();
    Frames(1, 0.05f);
    EXPECT_EQ(count, 4);
}

}  // namespace
