/** @file path_curves_test.cpp Bezier segments and paths: length, time fixing, curve lookup and the closest point. */
#include <gtest/gtest.h>

#include "cameras/paths/path_data.h"

namespace {

using engine::Vector3;

// Checks Bezier segments and the paths chained from them against values that can be worked out by
// hand. Every segment comes from one helper that puts the handles at the thirds, which makes
// position run evenly with time. A path shares its time among its curves by their lengths, and it
// computes the total once, at the first request, and keeps it.
PathCurve Straight(Vector3 a, Vector3 b) {
    PathCurve curve;
    curve.startPoint = a;
    curve.handlePoint1 = a + (b - a) / 3;
    curve.handlePoint2 = a + (b - a) * (2.0f / 3);
    curve.endPoint = b;
    return curve;
}

void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST(PathCurve, AStraightSegmentWithHandlesAtThirdsIsItsChord) {
    PathCurve curve = Straight({0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(curve.Distance(), 0) << "not computed before it is asked";
    curve.CalculateDistance();
    EXPECT_NEAR(curve.Distance(), 10, 1e-3f);
    ExpectNear(curve.GetPointAtTime(0.5f), {5, 0, 0});
    ExpectNear(curve.GetTangentAtTime(0.5f), {1, 0, 0});
    // The up vector passed in is already at right angles to the tangent, so it comes back
    // unchanged.
    ExpectNear(curve.GetNormalAtTime(0.5f, {0, 1, 0}), {0, 1, 0});
    // A time past the end is held at 1.
    ExpectNear(curve.GetPointAtTime(2), {10, 0, 0});
}

TEST(PathData, OpenPathsClampAndClosedOnesWrap) {
    PathData path;
    path.curves = {Straight({0, 0, 0}, {10, 0, 0})};
    ExpectNear(path.GetPointAtTime(-0.5f), {0, 0, 0});
    ExpectNear(path.GetPointAtTime(1.5f), {10, 0, 0});
    path.isClosed = true;
    ExpectNear(path.GetPointAtTime(1.25f), path.GetPointAtTime(0.25f));
    EXPECT_FLOAT_EQ(path.FixTime(1.25f), 0.25f);
    EXPECT_FLOAT_EQ(path.FixTime(-0.25f), -0.25f) << "the remainder keeps the sign";
}

TEST(PathData, TimesSplitByTheCurvesLengths) {
    PathData path;
    // Lengths 30 and 10 give the first curve the times from 0 to 0.75 and the second the rest.
    path.curves = {Straight({0, 0, 0}, {30, 0, 0}), Straight({30, 0, 0}, {40, 0, 0})};
    EXPECT_NEAR(path.Distance(), 40, 1e-2f);
    // Half of 40 is 20 units, which lies 20 / 30 into the first curve.
    const auto first = path.LocateByLength(0.5f);
    EXPECT_EQ(first.index, 0);
    EXPECT_NEAR(first.parameter, 20.0f / 30, 1e-3f);
    // 0.875 * 40 = 35, or 5 units into the second curve of 10.
    const auto second = path.LocateByLength(0.875f);
    EXPECT_EQ(second.index, 1);
    EXPECT_NEAR(second.parameter, 0.5f, 1e-3f);
    const auto byShare = path.LocateByShare(0.875f);
    EXPECT_EQ(byShare.index, 1);
    EXPECT_NEAR(byShare.parameter, 0.5f, 1e-3f);
    EXPECT_EQ(path.GetCurveAtTime(0.5f), &path.curves[0]);
    ExpectNear(path.GetPointAtTime(0.5f), {20, 0, 0});
    float at = 0;
    // From 20 units, 10 more reach 30, and `at` receives 30 / 40 = 0.75.
    ExpectNear(path.AdvanceTrackPos(0.5f, 10, at), {30, 0, 0});
    EXPECT_NEAR(at, 0.75f, 1e-3f);
    ExpectNear(path.GetPointWithOffsetByIndex(0.5f, 2), {20, 0, -2});
}

TEST(PathData, TheClosestPointOfAWindowWrappingPastTheEndIsTheStart) {
    PathData path;
    path.isClosed = true;
    path.curves = {Straight({0, 0, 0}, {10, 0, 0}), Straight({10, 0, 0}, {0, 0, 0})};
    EXPECT_FLOAT_EQ(path.GetClosestPointTime({9, 0, 0}, 0.9f, 0.2f, 10), 0);
    // The path passes x = 5 twice, at 5 / 20 = 0.25 going out and at 0.75 coming back; the search
    // from 0 must find the first.
    EXPECT_NEAR(path.GetClosestPointTime({5, 0, 0}, 0, 0.5f, 10), 0.25f, 1e-3f);
}

TEST(PathData, TheLengthIsComputedOnceAndAnEmptyPathNeverDivides) {
    PathData path;
    path.curves = {Straight({0, 0, 0}, {10, 0, 0})};
    // -1 marks a length not yet computed.
    EXPECT_EQ(path.distance, -1);
    const float first = path.Distance();
    path.curves[0].endPoint = {100, 0, 0};  // a second read must not walk the curves again
    EXPECT_EQ(path.Distance(), first);

    PathData empty;
    ExpectNear(empty.GetPointAtTime(0.5f), {0, 0, 0});
    EXPECT_EQ(empty.GetCurveAtTime(0.5f), nullptr);
    EXPECT_EQ(empty.AdvanceTrackTime(0.2f, 5), 0.2f);
    PathData point;
    // All points coincide, so the length is zero and a division by it would not be finite.
    point.curves = {Straight({1, 2, 3}, {1, 2, 3})};
    ExpectNear(point.GetPointAtTime(0.7f), {1, 2, 3});
    EXPECT_TRUE(std::isfinite(point.AdvanceTrackTime(0.1f, 3)));
}

}  // namespace
