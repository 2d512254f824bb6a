/** @file minimap_test.cpp The minimap's line, marker and camera pose, and its one-line text form.
 */
#include <gtest/gtest.h>

#include "car/track/trajectory.h"
#include "common/engine_fixture.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/line_renderer.h"
#include "engine/world_pose.h"
#include "race/screens/minimap_controller.h"
#include "race/screens/road_strip.h"

namespace {

// Checks the minimap on a straight 1000-point line whose results can be worked out by hand, and
// the text map cell by cell. MinimapTest wires a controller to a camera, a line renderer and a
// marker; UpdateSegmented then turns a player time and a start and end time into line vertices, a
// marker pose and a desired camera pose. After the first call the camera follows during the frames
// that are run, not in the call itself. MapLine needs none of these objects and is tested as a
// plain function.
void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

class MinimapTest : public testing_support::EngineTest {
protected:
    MinimapTest() {
        // A straight line north, a metre between points.
        for (int i = 0; i < 1000; ++i) line.pointList.push_back({0, 0, static_cast<float>(i)});
        // Count and Distance are set by hand to match the points: 1000 points have 999 gaps of one
        // metre.
        line.Count = 1000;
        line.Distance = 999;
        engine::GameObject& root = engine().CreateObject("Minimap");
        engine::GameObject& camera = engine().CreateObject("Camera");
        engine::GameObject& track = engine().CreateObject("Track");
        engine::GameObject& marker = engine().CreateObject("Marker");
        map = &root.AddComponent<MinimapController>();
        map->camera = camera.AddComponent<engine::Camera>().GetHandle<engine::Camera>();
        map->lineRenderer =
            track.AddComponent<engine::LineRenderer>().GetHandle<engine::LineRenderer>();
        map->playerMarker = marker.GetHandle();
        map->moveBackwardOffset = 1;
    }
    engine::Vector3 CameraAt() { return engine::WorldPose::Position(map->camera->gameObject()); }

    Trajectories::Trajectory line;
    MinimapController* map = nullptr;
};

TEST_F(MinimapTest, TheLineSpansTheNearbyTrackAndTheCameraLooksDownOnTheMarkerFromBehind) {
    // Time 0.5 stands for point 500. Stepping from 300 gives 300, 450 and 600, since 750 lies past
    // 700, and dividing by 150 gives z values of 2, 3 and 4.
    map->UpdateSegmented(&line, 0.5f, 0, 1);
    // Points 300 to 700 every 150, a 150th of the world's size.
    const std::vector<engine::Vector3> expected{{0, 0, 2}, {0, 0, 3}, {0, 0, 4}};
    ASSERT_EQ(map->lineRenderer->Positions().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ExpectNear(map->lineRenderer->Positions()[i], expected[i], "vertex");

    const engine::Vector3 marker{0, 0.5f, 500.0f / 150};  // half the line's width up
    ExpectNear(engine::WorldPose::Position(*map->playerMarker), marker, "marker");
    const engine::Quaternion turned = engine::WorldPose::Rotation(*map->playerMarker);
    ExpectNear(turned * engine::Vector3{0, 0, 1}, {0, -1, 0}, "the marker's forward points down");
    ExpectNear(turned * engine::Vector3{0, 1, 0}, {0, 0, 1}, "its up runs along the track");

    // Half the far clip above the marker, `moveBackwardOffset` behind it; the first call snaps.
    const engine::Vector3 desired{0, 0.5f + 500, 500.0f / 150 - 1};
    ExpectNear(map->cameraPositionDesired, desired, "desired");
    ExpectNear(CameraAt(), desired, "snapped");
    EXPECT_FALSE(map->isFirstTime);

    // Later calls only move the desired pose; the camera eases there frame by frame.
    map->UpdateSegmented(&line, 0.6f, 0, 1);
    ExpectNear(CameraAt(), desired, "no second snap");
    // The desired z is now 600 / 150 - 1 = 3 while the camera still stands near 2.33, so about
    // 0.67 is left to cover.
    const float before = engine::Vector3::Distance(CameraAt(), map->cameraPositionDesired);
    Frames(10);
    const float after = engine::Vector3::Distance(CameraAt(), map->cameraPositionDesired);
    EXPECT_LT(after, before);
    EXPECT_GT(after, 0) << "easing, not jumping";
}

TEST_F(MinimapTest, TheLineIsHeldWithinTheGivenTimesAndAMissingLineChangesNothing) {
    // Around point 100 a window of 200 points either way would run from -100 to 300, so both given
    // times cut it.
    map->UpdateSegmented(&line, 0.1f, 0.05f, 0.2f);
    // From time 0.05 (point 50) to 0.2 (point 200), every 150th point.
    ASSERT_EQ(map->lineRenderer->Positions().size(), 1u);
    // The next candidate, 50 + 150 = 200, is the end point itself and is left out, so one vertex
    // remains.
    ExpectNear(map->lineRenderer->Positions()[0], {0, 0, 50.0f / 150}, "first vertex");
    map->UpdateSegmented(nullptr, 0.5f, 0, 1);
    EXPECT_EQ(map->lineRenderer->Positions().size(), 1u);
}

TEST(MinimapLine, ThePlayerAndTheRivalsStandWhereTheyAreBetweenStartAndFinish) {
    struct Case {
        float player;
        std::vector<std::pair<float, int>> rivals;
        std::string cells;
    };
    const std::string dashes(RoadStrip::kMapCells, '-');
    // Writes the marks into a copy of the empty map. The cells are indexed without a bounds check,
    // so they must lie below kMapCells.
    const auto with = [&](std::vector<std::pair<int, char>> marks) {
        std::string cells = dashes;
        for (auto [cell, mark] : marks) cells[static_cast<std::size_t>(cell)] = mark;
        return "map    |" + cells + "|";
    };
    // A rival is a pair of progress and place and is drawn as its place digit. In the last case
    // rivals 3 and 2 share cell 10 and 2 is shown although it is listed later, while the player
    // hides rival 1 in cell 20.
    const Case cases[] = {
        {0, {}, with({{0, 'P'}})},
        {1, {{0.5f, 2}}, with({{20, '2'}, {39, 'P'}})},
        {2, {{-1, 3}}, with({{0, '3'}, {39, 'P'}})},  // beyond either end: held at the ends
        {0.5f,
         {{0.5f, 1}, {0.26f, 3}, {0.26f, 2}},
         with({{10, '2'}, {20, 'P'}})},  // player, then the better place
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoadStrip::MapLine(c.player, c.rivals), c.cells) << c.player;
}

}  // namespace
