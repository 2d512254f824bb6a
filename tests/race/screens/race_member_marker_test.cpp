/** @file race_member_marker_test.cpp Where and how a rival's marker shows. */
#include "race/screens/race_member_marker_controller.h"

#include <gtest/gtest.h>

#include "engine/rotation.h"

namespace {

using Marker = RaceMemberMarkerController;
using engine::ViewportProjection::View;

// Anchored positions are measured from the canvas centre, so x runs from -500 to 500 and y from
// -250 to 250. The tests add half the size and divide by the whole to get back to a viewport
// fraction.
const engine::ui::Vector2 kCanvas{1000, 500};

// The camera keeps its default rotation and looks along +z, so a rival at z = 10 is 15 units in
// front of it.
View Camera() {
    View view;
    view.position = {0, 2, -5};
    return view;
}

TEST(RaceMemberMarker, ARivalAheadShrinksAndShowsNoDistance) {
    // The first argument is the gap as a fraction of the track, positive when the rival is ahead.
    // The third is a zero-based position, so 0 comes out as place 1.
    const Marker::Layout layout = Marker::Compute(0.05f, false, 0, 2000, {0, 0, 10}, Camera(), kCanvas);
    EXPECT_TRUE(layout.shown);
    EXPECT_EQ(layout.text, "");
    EXPECT_FLOAT_EQ(layout.scale, 0.3f);
    EXPECT_EQ(layout.place, 1);
    // 1.82 m up: with the camera 2 m up, the anchor lies just below the view's middle.
    const float y = (layout.anchoredPosition.y + kCanvas.y / 2) / kCanvas.y;
    // The expected point is projected separately, from the rival's position lifted by kRaise.
    const engine::Vector3 expected =
        engine::ViewportProjection::WorldToViewportPoint(Camera(), {0, Marker::kRaise, 10});
    EXPECT_NEAR(y, expected.y, 1e-4);
}

TEST(RaceMemberMarker, ARivalBehindShowsItsGapInMetresAtFullSize) {
    const Marker::Layout layout = Marker::Compute(-0.05f, false, 1, 2000, {0, 0, 10}, Camera(), kCanvas);
    EXPECT_TRUE(layout.shown);
    // 0.05 of 2000 m is 100 m, written without the minus sign.
    EXPECT_EQ(layout.text, "100m");
    EXPECT_FLOAT_EQ(layout.scale, 1);
    EXPECT_EQ(layout.place, 2);
}

// Both rivals are 800 m away and differ only in the sign of the gap, so the distance limit applies
// to those behind.
TEST(RaceMemberMarker, FarBehindIsHiddenFarAheadIsShown) {
    EXPECT_FALSE(Marker::Compute(-0.4f, false, 0, 2000, {0, 0, 10}, Camera(), kCanvas).shown);
    EXPECT_TRUE(Marker::Compute(0.4f, false, 0, 2000, {0, 0, 10}, Camera(), kCanvas).shown);
}

TEST(RaceMemberMarker, InADriftRaceNeitherDistanceNorPlaceIsWritten) {
    // The gap is the one that gives "100m" in an ordinary race; only the drift flag suppresses the
    // texts, and the marker itself still shows.
    const Marker::Layout layout = Marker::Compute(-0.05f, true, 3, 2000, {0, 0, 10}, Camera(), kCanvas);
    EXPECT_TRUE(layout.shown);
    EXPECT_FALSE(layout.writesTexts);
}

TEST(RaceMemberMarker, BehindTheCameraItIsPinnedToTheBottomEdge) {
    // At z = -20 the rival is 15 units behind the camera, tried to the left, in the middle and to
    // the right. The x position must stay between 4% and 96% of the width, with a small allowance
    // for rounding.
    for (float x : {-50.0f, 0.0f, 50.0f}) {
        const Marker::Layout layout = Marker::Compute(0.01f, false, 0, 2000, {x, 0, -20}, Camera(), kCanvas);
        EXPECT_FLOAT_EQ(layout.anchoredPosition.y, -kCanvas.y / 2) << x;
        const float fraction = (layout.anchoredPosition.x + kCanvas.x / 2) / kCanvas.x;
        EXPECT_GE(fraction, 0.04f - 1e-5f) << x;
        EXPECT_LE(fraction, 0.96f + 1e-5f) << x;
    }
}

TEST(ViewportProjection, ThePointAheadLiesInTheMiddleAndForwardFollowsTheTurn) {
    View view;
    // The z of a viewport point is its depth in front of the camera, 10 units here.
    const engine::Vector3 middle = engine::ViewportProjection::WorldToViewportPoint(view, {0, 0, 10});
    EXPECT_FLOAT_EQ(middle.x, 0.5f);
    EXPECT_FLOAT_EQ(middle.y, 0.5f);
    EXPECT_FLOAT_EQ(middle.z, 10);
    // A quarter turn about y points the view along +x, which puts -z on its right hand; that is
    // why the last point, at z = -1, lands past the middle.
    view.rotation = engine::Rotation::Euler(0, 90, 0);
    const engine::Vector3 forward = engine::ViewportProjection::Forward(view.rotation);
    EXPECT_NEAR(forward.x, 1, 1e-5);
    EXPECT_NEAR(engine::ViewportProjection::WorldToViewportPoint(view, {10, 0, 0}).x, 0.5f, 1e-5);
    EXPECT_GT(engine::ViewportProjection::WorldToViewportPoint(view, {10, 0, -1}).x, 0.5f) << "to its right";
}

}  // namespace
