/** @file built_in_tracks_test.cpp Every built-in track's lines, as the build made them, load through the game's own path. */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "common/engine_fixture.h"
#include "race/race_data.h"
#include "race/track/trajectory_controller.h"

using namespace Trajectories;

namespace {

using BuiltInTracks = testing_support::EngineTest;

TEST_F(BuiltInTracks, EveryTrackRowHasItsSixLines) {
    std::ifstream in(testing_support::AssetsFolder() / "Configs/Tables/Tracks.json");
    ASSERT_TRUE(in);
    const auto rows = nlohmann::json::parse(in);
    ASSERT_FALSE(rows.empty());
    auto& controller = engine().CreateObject("Track").AddComponent<TrajectoryController>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row["id"].get<std::string>());
        RaceData race;
        race.Track = std::make_shared<TrackData>();
        race.Track->Scene = row["scene"];
        race.Track->Road = row["road"];
        ASSERT_NO_THROW(controller.Init(race));
        ASSERT_NO_THROW(controller.LoadTrajectories());
        EXPECT_EQ(controller.Count(), 6);
        const auto center = controller.CentralTrajectory();
        EXPECT_GT(center->Count, 100);
        EXPECT_GT(center->Distance, 400);
        const auto& lanes = controller.LaneTrajectories();
        ASSERT_EQ(lanes.size(), 4u);
        // Lanes run beside the centre, numbered from the left, and map their start and finish
        // to the same ends of the road.
        for (std::size_t i = 0; i < lanes.size(); ++i) {
            EXPECT_EQ(lanes[i]->Count, center->Count);
            EXPECT_LT(controller.CentralToTrajectoryTime(0.01f, *lanes[i]), 0.02f);
            EXPECT_GT(controller.CentralToTrajectoryTime(0.98f, *lanes[i]), 0.97f);
        }
        const engine::Vector3 start = center->GetPointByIndex(0);
        const engine::Vector3 right = center->GetPointWithOffsetByIndex(0, 1) - start;
        EXPECT_LT(engine::Vector3::Dot(lanes[0]->GetPointByIndex(0) - start, right), 0);
        EXPECT_GT(engine::Vector3::Dot(lanes[3]->GetPointByIndex(0) - start, right), 0);
        const auto jitter = controller.JitterTrajectory();
        EXPECT_EQ(jitter->Count, center->Count);
    }
}

}  // namespace
