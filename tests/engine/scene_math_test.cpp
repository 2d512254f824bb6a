/** @file scene_math_test.cpp Euler angles, world poses through parents, Bezier travel, PNG round trips, renderers by mask and the emitter clock. */
#include <gtest/gtest.h>

#include <cmath>

#include "common/engine_fixture.h"
#include "engine/bezier_spline.h"
#include "engine/camera.h"
#include "engine/image_conversion.h"
#include "engine/particle_system.h"
#include "engine/rotation.h"
#include "engine/world_pose.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
namespace R = engine::Rotation;

// Compares each axis on its own, so a failure reports every axis that is off. The tolerance is
// absolute and suits values of about one to a few units. Failures are reported from inside this
// helper, which is why loops over cases add a trace.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(RotationTest, EulerTurnsAboutUpRightAndForwardInThatConvention) {
    // yaw 90 turns forward to the right; pitch 90 turns forward down; roll 90 turns right up
    ExpectNear(R::Euler(0, 90, 0) * Vector3{0, 0, 1}, {1, 0, 0});
    ExpectNear(R::Euler(90, 0, 0) * Vector3{0, 0, 1}, {0, -1, 0});
    ExpectNear(R::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
    // roll first, then pitch, then yaw
    const Quaternion composed = R::Multiply(R::Euler(0, 30, 0), R::Multiply(R::Euler(20, 0, 0), R::Euler(0, 0, 10)));
    // The vector has three different nonzero parts, so a wrong sign, axis or order of turns shows
    // up. A vector along one axis would be left unchanged by the turn about that axis and could
    // hide a mistake.
    ExpectNear(R::Euler(20, 30, 10) * Vector3{0.3f, 0.5f, 0.7f}, composed * Vector3{0.3f, 0.5f, 0.7f});
}

TEST(RotationTest, EulerAnglesInvertEulerWithinZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Negative and oversized angles must come back in the range 0 to 360: -10 becomes 350 and 370
    // becomes 10. The pitch of 89.9 sits just short of the pole, where yaw and roll can still be
    // told apart.
    for (const Case& c : {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}},
                          Case{{0, 370, 0}, {0, 10, 0}}, Case{{45, 180, 0}, {45, 180, 0}}, Case{{0, 0, 0}, {0, 0, 0}},
                          Case{{89.9f, 10, 0}, {89.9f, 10, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        // The tolerance is in degrees here and wider than the default, since angles recovered near
        // a pitch of 90 lose precision.
        ExpectNear(R::EulerAngles(R::Euler(c.in)), c.out, 0.05f);
    }
    const Vector3 up = R::EulerAngles(R::Euler(90, 30, 0));  // gimbal: the roll folds into the yaw
    EXPECT_NEAR(up.x, 90, 0.05f);
    EXPECT_NEAR(up.z, 0, 0.05f);
    // At a pitch of 90, yaw and roll turn about the same line, so many triples describe one
    // rotation. The check therefore rebuilds the rotation from the angles and compares what it
    // does to a vector.
    ExpectNear(R::Euler(up) * Vector3{0.2f, 0.4f, 0.9f}, R::Euler(90, 30, 0) * Vector3{0.2f, 0.4f, 0.9f});
}

TEST(RotationTest, LookRotationPointsForward) {
    // The direction need not have unit length: {1, 0, 1} gives a forward of 1/sqrt(2) = 0.7071 on
    // both axes.
    ExpectNear(R::LookRotation({1, 0, 1}) * Vector3{0, 0, 1}, Vector3{0.7071f, 0, 0.7071f});
    ExpectNear(R::LookRotation({0, 0, -1}) * Vector3{0, 1, 0}, {0, 1, 0});
    // A zero direction has no heading and must give the default rotation, not NaN parts.
    EXPECT_EQ(R::LookRotation({0, 0, 0}), Quaternion{});
}

class WorldPoseTest : public testing_support::EngineTest {};

TEST_F(WorldPoseTest, PosesComposeThroughParentsAndSetBack) {
    auto& root = engine().CreateObject("root");
    root.transform().localPosition = {10, 0, 0};
    root.transform().localRotation = R::Euler(0, 90, 0);
    root.transform().localScale = {2, 2, 2};
    auto& child = engine().CreateObject("child", &root);
    child.transform().localPosition = {0, 0, 1};
    // The local offset is scaled, then turned, then moved: {0, 0, 1} times 2 is {0, 0, 2}, the yaw
    // of 90 makes it {2, 0, 0}, and the parent's position brings it to {12, 0, 0}.
    ExpectNear(engine::WorldPose::Position(child), {12, 0, 0});
    ExpectNear(engine::WorldPose::Rotation(child) * Vector3{0, 0, 1}, {1, 0, 0});
    ExpectNear(engine::WorldPose::LossyScale(child), {2, 2, 2});

    engine::WorldPose::SetPosition(child, {10, 4, 0});
    ExpectNear(engine::WorldPose::Position(child), {10, 4, 0});
    // Setting a world position runs the same steps backwards: {10, 4, 0} less {10, 0, 0} is {0, 4,
    // 0}, the yaw leaves y alone, and dividing by the scale of 2 gives a local y of 2.
    ExpectNear(child.transform().localPosition, {0, 2, 0});
    // The parent is still yawed by 90, so an unturned world rotation needs a local one that
    // cancels the parent's.
    engine::WorldPose::SetRotation(child, Quaternion{});
    ExpectNear(engine::WorldPose::Rotation(child) * Vector3{0, 0, 1}, {0, 0, 1});
}

// Each point is given as its position, the handle before it and the handle after it. The segment's
// control values are x = 0, 1, 2, 3, so x = 3t, which makes the expected numbers exact.
engine::BezierSpline Straight(bool loop) {
    // handles a third of the way: constant speed along x
    return engine::BezierSpline({{{0, 0, 0}, {-1, 0, 0}, {1, 0, 0}}, {{3, 0, 0}, {2, 0, 0}, {4, 0, 0}}}, loop);
}

TEST(BezierSplineTest, PointsTangentsAndTravelByDistance) {
    const auto spline = Straight(false);
    ExpectNear(spline.GetPoint(0), {0, 0, 0});
    ExpectNear(spline.GetPoint(0.5f), {1.5f, 0, 0});
    ExpectNear(spline.GetPoint(1), {3, 0, 0});
    // The tangent is the derivative by t and is not normalised, so its length here is 3.
    ExpectNear(spline.GetTangent(0.3f), {3, 0, 0});
    EXPECT_NEAR(spline.Length(), 3, 1e-3f);
    float t = 0;
    // The distance is in world units and t is advanced in place: 1.2 of a length of 3 gives t =
    // 0.4.
    ExpectNear(spline.MoveAlong(t, 1.2f), {1.2f, 0, 0});
    EXPECT_NEAR(t, 0.4f, 1e-4f);
    spline.MoveAlong(t, 10);  // an open chain stops at its end
    EXPECT_FLOAT_EQ(t, 1);
    spline.MoveAlong(t, -100);
    EXPECT_FLOAT_EQ(t, 0);
}

TEST(BezierSplineTest, ALoopClosesAndWraps) {
    const engine::BezierSpline loop({{{0, 0, 0}, {0, 0, -1}, {0, 0, 1}}, {{4, 0, 4}, {4, 0, 5}, {4, 0, 3}}}, true);
    EXPECT_EQ(loop.SegmentCount(), 2);
    // Two points on a loop make two segments, the second leading back to the first point. Each
    // takes half of t, so 0.5 lands on the second point.
    ExpectNear(loop.GetPoint(0.5f), {4, 0, 4});
    ExpectNear(loop.GetPoint(1.25f), loop.GetPoint(0.25f));
    float t = 0.9f;
    loop.MoveAlong(t, loop.Length() * 0.2f);
    // A fifth of the length from 0.9 ends near 0.1. The bounds are loose because speed along a
    // curve varies with t.
    EXPECT_GT(t, 0.0f);  // past the end of the loop, onto its first segment
    EXPECT_LT(t, 0.3f);
    float bad = NAN;
    // A NaN position counts as the start, so both calls travel one unit from t = 0.
    ExpectNear(loop.MoveAlong(bad, 1), loop.MoveAlong(t = 0, 1));
}

TEST(ImageConversionTest, PngRoundTripKeepsPixelsAndText) {
    auto picture = engine::Texture2D::Create(3, 2);
    // Six pixels give a first channel of 0 to 200 and a last one of 255 down to 250. No two pixels
    // are alike, so swapped rows or columns would fail the comparison, as would a flattened last
    // channel.
    for (std::size_t i = 0; i < picture->pixels.size(); ++i)
        picture->pixels[i] = {static_cast<std::uint8_t>(i * 40), 7, 200, static_cast<std::uint8_t>(255 - i)};
    const auto bytes = engine::ImageConversion::EncodeToPNG(*picture, {{"digest", "abc123"}});
    ASSERT_TRUE(bytes);
    engine::Texture2D back;
    std::map<std::string, std::string> text;
    ASSERT_TRUE(engine::ImageConversion::LoadImage(back, *bytes, &text));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, picture->pixels);
    EXPECT_EQ(text["digest"], "abc123");

    engine::Texture2D untouched;
    // Empty, foreign and cut-off data must each be refused without changing the target texture.
    for (const std::string& bad : {std::string(), std::string("not a png"), bytes->substr(0, bytes->size() / 2)})
        EXPECT_FALSE(engine::ImageConversion::LoadImage(untouched, bad));
    EXPECT_EQ(untouched.width, 0);
}

class RendererListTest : public testing_support::EngineTest {
protected:
    // Renderers are kept behind static functions and the test's callbacks capture a local vector
    // by reference. Left registered, they could write to a dead vector when a later test renders.
    ~RendererListTest() override { engine::Camera::SetRenderer(nullptr); }
};

TEST_F(RendererListTest, ACameraRunsTheRenderersItsMaskSees) {
    std::vector<int> drawn;
    engine::Camera::SetRenderer(nullptr);
    engine::Camera::AddRenderer(1 << 3, [&](const engine::Camera&, engine::RenderTexture&) { drawn.push_back(3); });
    const int five = engine::Camera::AddRenderer(1 << 5, [&](const engine::Camera&, engine::RenderTexture&) { drawn.push_back(5); });
    auto& camera = engine().CreateObject("cam").AddComponent<engine::Camera>();
    camera.targetTexture = std::make_shared<engine::RenderTexture>(4, 4, 0);
    // This mask shares no bit with 1 << 3, so only the second renderer runs. With ~0 both run in
    // the order they were added, and after the removal only the first is left, giving 5, 3, 5, 3.
    camera.cullingMask = 1 << 5;
    camera.Render();
    camera.cullingMask = ~0;
    camera.Render();
    engine::Camera::RemoveRenderer(five);
    camera.Render();
    EXPECT_EQ(drawn, (std::vector<int>{5, 3, 5, 3}));
}

class ParticleSystemTest : public testing_support::EngineTest {};

TEST_F(ParticleSystemTest, AOneShotStopsAfterItsDurationOnTheGameClock) {
    auto& emitter = engine().CreateObject("pop").AddComponent<engine::ParticleSystem>();
    emitter.loop = false;
    emitter.duration = 0.2f;
    emitter.Play();
    // Three frames make 0.15 s, short of the 0.2 s duration, and six make 0.3 s. Neither check
    // falls on the limit itself, where float rounding would decide the result.
    Frames(3, 0.05f);
    EXPECT_TRUE(emitter.isPlaying());
    Frames(3, 0.05f);
    EXPECT_FALSE(emitter.isPlaying());
    emitter.loop = true;
    emitter.Play();
    // Half a second spans more than two durations, so a looping emitter has to start over and only
    // Stop ends it.
    Frames(10, 0.05f);
    EXPECT_TRUE(emitter.isPlaying());
    emitter.Stop();
    EXPECT_FALSE(emitter.isPlaying());
}

}  // namespace
