/** @file road_strip_test.cpp The lanes around the player as text. */
#include "race/screens/road_strip.h"

#include <gtest/gtest.h>

#include <memory>

#include "car/track/trajectory.h"
#include "race/screens/road_strip_view.h"

namespace {

using RoadStrip::Kind;
using RoadStrip::Thing;

TEST(RoadStrip, MarksWhatLiesFromTwentyMetresBehindToAHundredAhead) {
    const std::vector<Thing> things{
        {Kind::Player, 1, 500},
        {Kind::Rival, 2, 510, 0, 1},   // two cells ahead
        {Kind::Rival, 0, 470, 0, 3},   // 30 m behind: not drawn
        {Kind::Traffic, 0, 599},       // the last cell
        {Kind::Obstacle, 2, 510},      // under the rival: the rival shows
        {Kind::NitroLane, 3, 520, 12},
        {Kind::Prize, 3, 525},         // on the nitro lane: the prize shows
    };
    const auto lines = RoadStrip::Render(4, 500, things, 560);
    ASSERT_EQ(lines.size(), 4u);
    // Cell 4 is the player's; the finish, 60 m ahead, is cell 16.
    EXPECT_EQ(lines[0], "lane 1 |................#......T|");
    EXPECT_EQ(lines[1], "lane 2 |....P...........#.......|");
    EXPECT_EQ(lines[2], "lane 3 |......1.........#.......|");
    EXPECT_EQ(lines[3], "lane 4 |........=$=.....#.......|");
}

TEST(RoadStrip, NoLanesNoLinesAndThingsOffTheRoadAreLeftOut) {
    EXPECT_TRUE(RoadStrip::Render(0, 0, {{Kind::Player, 0, 0}}, -1).empty());
    const auto lines = RoadStrip::Render(1, 0, {{Kind::Traffic, 3, 10}}, -1);
    EXPECT_EQ(lines[0], "lane 1 |........................|");
}

TEST(RoadStrip, APrizeOrObstacleCountsOnTheLaneThatPassesNearestToIt) {
    // Three straight lanes north, 3.5 m apart, and one missing line that is skipped.
    std::vector<std::shared_ptr<const Trajectories::Trajectory>> lanes;
    for (float x : {-3.5f, 0.0f, 3.5f}) {
        auto line = std::make_shared<Trajectories::Trajectory>();
        for (int i = 0; i < 100; ++i) line->pointList.push_back({x, 0, static_cast<float>(i)});
        line->Count = 100;
        lanes.push_back(line);
    }
    lanes.push_back(nullptr);
    struct Case {
        engine::Vector3 at;
        int lane;
    };
    for (const Case& c : {Case{{-3, 0, 50}, 0}, Case{{1.5f, 0, 50}, 1}, Case{{2, 1, 50}, 2}, Case{{40, 0, 50}, 2}})
        EXPECT_EQ(RoadStripView::LaneOf(c.at, lanes, 0.5f), c.lane) << c.at.x;
    EXPECT_EQ(RoadStripView::LaneOf({0, 0, 0}, {}, 0.5f), -1);
}

}  // namespace
