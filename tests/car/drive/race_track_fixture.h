/** @file race_track_fixture.h Race car tests on the lines of the first built-in track. */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "car/look/car_look_fixture.h"
#include "car/track/trajectory_controller.h"
#include "common/engine_fixture.h"
#include "engine/time.h"
#include "race/race_data.h"

namespace car_drive_testing {

// Puts a track object into the engine on top of the loaded configuration and keeps its centre line
// and four lanes for the tests. The constructor sets the fixed step to 0.02 s, which is 50 steps a
// second.
class RaceTrackTest : public car_look_testing::CarLookTest {
protected:
    RaceTrackTest() {
        engine::Time::SetFixedDeltaTime(0.02f);
        LoadTrack();
    }

    // Kept out of the constructor because ASSERT_EQ returns from its function on failure, which a
    // constructor does not allow.
    void LoadTrack() {
        std::ifstream in(testing_support::AssetsFolder() / "Configs/Tables/Tracks.json");
        const auto rows = nlohmann::json::parse(in);
        RaceData race;
        race.Track = std::make_shared<TrackData>();
        race.Track->Scene = rows.at(0)["scene"];
        race.Track->Road = rows.at(0)["road"];
        auto& controller = engine().CreateObject("Track").AddComponent<Trajectories::TrajectoryController>();
        // Init tells the controller which scene and road it has, so it comes before the loading.
        controller.Init(*race.Track);
        controller.LoadTrajectories();
        central = controller.CentralTrajectory();
        lanes.assign(controller.LaneTrajectories().begin(), controller.LaneTrajectories().end());
        ASSERT_EQ(lanes.size(), 4u);
    }

    std::shared_ptr<const Trajectories::Trajectory> central;
    std::vector<std::shared_ptr<const Trajectories::Trajectory>> lanes;
};

}  // namespace car_drive_testing
