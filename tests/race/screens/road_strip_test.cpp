/** @file road_strip_test.cpp The lanes around the player as text. */
#include "race/screens/road_strip.h"

#include <gtest/gtest.h>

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

}  // namespace
