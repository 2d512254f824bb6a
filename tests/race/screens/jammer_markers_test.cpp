/** @file jammer_markers_test.cpp The jammer's reticle and target marker, frame by frame. */
#include <gtest/gtest.h>

#include <cmath>

#include "common/engine_fixture.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "race/screens/jammer_marker_controller.h"
#include "race/screens/jammer_target_marker_controller.h"

namespace {

using engine::ui::Vector2;

// Drives the jammer's reticle and target marker by calling their Step methods directly with chosen
// charge, steering, alpha and time values, so the expected numbers follow from plain arithmetic.
// The reticle cases share one starting layout, 120 units square and centred on (10, 5). The
// reticle keeps its steering offset and wobble angle between steps, so the order of the Step calls
// within a case matters. The target marker is handed its current position with each call instead.
class JammerMarkersTest : public testing_support::EngineTest {
protected:
    JammerMarkerController& Reticle() {
        engine::GameObject& object = engine().CreateObject("Reticle");
        // The rectangle is laid out before the controller is added, because the controller already
        // holds its starting size and position when AddComponent returns.
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.offsetMin = {-60 + 10, -60 + 5};  // 120 by 120 around (10, 5)
        rect.offsetMax = {60 + 10, 60 + 5};
        return object.AddComponent<JammerMarkerController>();
    }
};

TEST_F(JammerMarkersTest, TheReticleRemembersWhereItStartedAndGrowsByTheMissingCharge) {
    JammerMarkerController& reticle = Reticle();
    EXPECT_EQ(reticle.originalSize, (Vector2{120, 120}));
    EXPECT_EQ(reticle.originalPosition, (Vector2{10, 5}));
    EXPECT_FLOAT_EQ(reticle.maxRectangleSize, 80) << "the growth above the starting width";
    // No charge gives the full growth, 120 + 80 = 200; half a charge gives 120 + 80 * 0.5 = 160.
    EXPECT_EQ(reticle.Step(0, 0, 1, 0).size, (Vector2{200, 200}));
    EXPECT_EQ(reticle.Step(0.5f, 0, 1, 0).size, (Vector2{160, 160}));
}

TEST_F(JammerMarkersTest, AtFullChargeTheReticleSitsOnItsStartWhateverTheSteering) {
    JammerMarkerController& reticle = Reticle();
    for (int steering : {-1, 1, 0, -1}) {
        const auto pose = reticle.Step(1, steering, 1, 0.1f);
        EXPECT_EQ(pose.size, (Vector2{120, 120}));
        EXPECT_NEAR(pose.position.x, 10, 1e-4f);
        EXPECT_NEAR(pose.position.y, 5, 1e-4f);
    }
}

TEST_F(JammerMarkersTest, SteeringPushesTheReticleWithinItsReachAndItDriftsBackToTheMiddle) {
    JammerMarkerController& reticle = Reticle();
    reticle.aimSpeed = 0;  // no wobble turning: the wobble stays at (+30, 0)
    reticle.Step(0, -1, 0, 0.1f);
    EXPECT_FLOAT_EQ(reticle.inputXOffset, 10) << "steering left moves it right by 100 a second";
    // One step has already given 10, so five more would reach 60 without the limit.
    for (int i = 0; i < 5; ++i) reticle.Step(0, -1, 0, 0.1f);
    EXPECT_FLOAT_EQ(reticle.inputXOffset, 30) << "held within maxOffsetDelta";
    const auto pushed = reticle.Step(0, 1, 0, 0.1f);
    EXPECT_FLOAT_EQ(reticle.inputXOffset, 20);
    EXPECT_NEAR(pushed.position.x, 10 + 30 + 20, 1e-4f) << "start + wobble + offset at alpha 0";
    for (int i = 0; i < 3; ++i) reticle.Step(0, 0, 0, 0.15f);
    EXPECT_FLOAT_EQ(reticle.inputXOffset, 0) << "it stops in the middle rather than swinging past";

    // Visible, it settles toward its start by the charge.
    const auto settling = reticle.Step(0.5f, 0, 1, 0);
    EXPECT_NEAR(settling.position.x, 10 + 30 * 0.5f, 1e-4f);
}

TEST_F(JammerMarkersTest, TheWobbleCirclesAndItsAngleStaysWithinOneTurn) {
    JammerMarkerController& reticle = Reticle();
    // A quarter turn in 0.6 seconds means 150 degrees a second. The wobble of radius 30 goes from
    // (+30, 0) to (0, +30), so x is back at the start and y stands 30 above it.
    const auto quarter = reticle.Step(0, 0, 0, 0.6f);  // 90 degrees
    EXPECT_NEAR(quarter.position.x, 10, 1e-3f);
    EXPECT_NEAR(quarter.position.y, 5 + 30, 1e-3f);
    // Ten more steps add 900 degrees, 990 in all, so the angle has to wrap to stay below 360.
    for (int i = 0; i < 10; ++i) reticle.Step(0, 0, 0, 0.6f);
    EXPECT_GE(reticle.aimOffsetAngle, 0);
    EXPECT_LT(reticle.aimOffsetAngle, 360);
}

TEST_F(JammerMarkersTest, TheTargetFollowsTheCarSidewaysDampedAndPinnedInsideTheEdges) {
    engine::ViewportProjection::View camera;  // at the origin, looking along +z
    auto& marker = engine().CreateObject("Target").AddComponent<JammerTargetMarkerController>();
    const Vector2 canvas{1000, 600};
    // Straight ahead: the middle of the canvas, reached at once with a factor of 1 or more.
    EXPECT_NEAR(marker.Step({300, -120}, {0, 0, 20}, camera, canvas, 1).x, 0, 1e-3f);
    EXPECT_FLOAT_EQ(marker.Step({300, -120}, {0, 0, 20}, camera, canvas, 1).y, -120)
        << "its height stays";
    // Half way there at a factor of 0.5.
    EXPECT_NEAR(marker.Step({300, -120}, {0, 0, 20}, camera, canvas, 0.05f).x, 150, 1e-3f);
    // Far off to either side: pinned at 4 % and 96 % of the width.
    EXPECT_NEAR(marker.Step({0, 0}, {500, 0, 20}, camera, canvas, 1).x, 0.96f * 1000 - 500, 1e-3f);
    // Canvas positions are measured from the middle, so the two limits mirror each other: 960 -
    // 500 = 460 and 40 - 500 = -460.
    EXPECT_NEAR(marker.Step({0, 0}, {-500, 0, 20}, camera, canvas, 1).x, 0.04f * 1000 - 500, 1e-3f);
}

}  // namespace
