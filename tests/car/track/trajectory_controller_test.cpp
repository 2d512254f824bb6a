/** @file trajectory_controller_test.cpp Lines loaded per race, lanes on demand, and times mapped from the centre line. */
#include <gtest/gtest.h>

#include "car/track/trajectory_controller.h"
#include "car/track/trajectory_serializer.h"
#include "common/engine_fixture.h"
#include "core/console.h"
#include "race/race_data.h"
#include "race/track/trajectory_projector.h"
#include "state/global_data.h"

using namespace Trajectories;
using engine::Vector3;

namespace {

// Checks how the controller loads racing lines from registered resources and converts times
// between them. The fixture writes small lines through the real serializer and registers them
// under the path made of scene, road and id, so the controller reads them as it would read shipped
// files. Init loads the centre and jitter lines, lanes follow on request or through
// LoadTrajectories, and the time mapping needs the centre line, so each test calls Init before it
// expects lines.
class Controller : public testing_support::EngineTest {
protected:
    // The log flag is raised and the console emptied before the controller exists, so a message
    // found later comes from this test.
    Controller() {
        GlobalData::IsDebugLog = true;
        Console::Clear();
        race.Track = std::make_shared<TrackData>();
        race.Track->Scene = "TestScene";
        race.Track->Road = "road";
        std::vector<Vector3> center, lane;
        for (int i = 0; i < 100; ++i) {
            center.push_back({0, 0, static_cast<float>(i)});
            // Lane points are 1.1 m apart against 1 m on the centre line, so equal times lie at
            // different places: index 40 is at z = 44 here and at z = 40 there.
            lane.push_back({3, 0, static_cast<float>(i) * 1.1f});
        }
        for (const char* id : {"center", "jitter"}) Put(id, center);
        for (const char* id : {"lane_1", "lane_2", "lane_3", "lane_4"}) Put(id, lane);
        Put("far", {{5000, 0, 0}, {5000, 0, 10}});
        auto& object = engine().CreateObject("Track");
        controller = &object.AddComponent<TrajectoryController>();
    }
    // The flag is global and would otherwise stay on for tests that run afterwards.
    ~Controller() override { GlobalData::IsDebugLog = false; }

    void Put(const std::string& id, const std::vector<Vector3>& points) {
        auto asset = std::make_shared<engine::TextAsset>();
        asset->text = TrajectorySerializer::WriteTrajectory(points);
        engine().resources().Register("Trajectories/TestScene/road/" + id, asset);
    }

    RaceData race;
    TrajectoryController* controller = nullptr;
};

TEST_F(Controller, InstanceIsFoundInTheScene) { EXPECT_EQ(TrajectoryController::Instance(), controller); }

TEST_F(Controller, CentreAndJitterFirstThenLanesOnDemand) {
    EXPECT_EQ(controller->TrackDistance(), 0);
    bool logged = false;
    // Asking for the distance before Init gives zero and leaves a log entry, while asking for the
    // centre line throws.
    for (const auto& e : Console::GetFullConsoleLog()) logged |= e.Text.find("TrackDistance") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_THROW(controller->CentralTrajectory(), TrajectoryError);

    controller->Init(*race.Track);
    EXPECT_EQ(controller->Count(), 2);
    // A hundred points one metre apart have 99 gaps between them.
    EXPECT_FLOAT_EQ(controller->TrackDistance(), 99);
    EXPECT_EQ(controller->CentralTrajectory()->trajectoryInfo->type, TrajectoryType::Center);
    EXPECT_EQ(controller->JitterTrajectory()->trajectoryInfo->type, TrajectoryType::Jitter);

    // Read before any lane: empty, and it stays so until the next Init.
    EXPECT_TRUE(controller->LaneTrajectories().empty());
    controller->LoadTrajectories();
    EXPECT_EQ(controller->Count(), 6);
    EXPECT_TRUE(controller->LaneTrajectories().empty());
    const auto lane2 = controller->GetLaneTrajectory("lane_2");
    // With the resource gone, a second load would fail, so getting the same pointer back proves
    // the line was kept.
    engine().resources().Unregister("Trajectories/TestScene/road/lane_2");
    EXPECT_EQ(controller->GetLaneTrajectory("lane_2"), lane2) << "loaded once, not again";
    EXPECT_EQ(controller->Count(), 6);
    // Registers the lane again because the Init below starts afresh, and the load after it has to
    // find all four.
    Put("lane_2", {{3, 0, 0}, {3, 0, 1}});

    controller->Init(*race.Track);
    controller->LoadTrajectories();
    const auto& lanes = controller->LaneTrajectories();
    ASSERT_EQ(lanes.size(), 4u);
    EXPECT_EQ(lanes[0]->trajectoryInfo->id, "lane_1");
    EXPECT_EQ(lanes[3]->trajectoryInfo->id, "lane_4");
}

TEST_F(Controller, MissingFilesFailWithTheirPath) {
    race.Track->Road = "other";
    try {
        controller->Init(*race.Track);
        FAIL() << "no failure";
    } catch (const TrajectoryError& e) {
        EXPECT_STREQ(e.what(),
                     "<color=#eeeeee>Trajectory file \"<i><b>Trajectories/TestScene/other/center</b></i>\" not found!</color>");
    }
    // A failed Init leaves no half-loaded set behind, and the same controller can be initialised
    // again once the road is right.
    EXPECT_EQ(controller->Count(), 0);
    race.Track->Road = "road";
    controller->Init(*race.Track);
    EXPECT_THROW(controller->GetLaneTrajectory("lane_9"), TrajectoryError);
    // An id is a plain name, not a path: this one would lead back to an existing lane if its dots
    // were followed, yet it is refused. Neither failed request adds to the count.
    EXPECT_THROW(controller->GetLaneTrajectory("../road/lane_1"), TrajectoryError);
    EXPECT_EQ(controller->Count(), 2);
}

TEST_F(Controller, TimesMapToTheNearestPointOfTheOtherLine) {
    controller->Init(*race.Track);
    auto center = controller->CentralTrajectory();
    // Time is index divided by point count, so 0.5 is point 50 of 100 and maps onto itself.
    EXPECT_NEAR(controller->CentralToTrajectoryTime(0.5f, *center), 0.5f, 0.0001f);
    // Beyond (N - 1) / N: the first sample at the last point.
    EXPECT_NEAR(controller->CentralToTrajectoryTime(1.0f, *center), 0.99f, 0.0001f);
    // The lane is 10 % longer: its point beside centre z = 44 sits at lane z = 44, time 0.4.
    auto lane = controller->GetLaneTrajectory("lane_1");
    EXPECT_NEAR(controller->CentralToTrajectoryTime(0.44f, *lane), 0.4f, 0.0002f);
    EXPECT_NEAR(controller->TrajectoryToCentralTime(0.4f, *lane), 0.44f, 0.0002f);
    // This line is 5000 m away, so no point counts as near and the answer falls back to zero.
    EXPECT_EQ(controller->CentralToTrajectoryTime(0.5f, *controller->GetLaneTrajectory("far")), 0);
}

TEST_F(Controller, TheProjectorLoadsWhatItLists) {
    auto& projector = engine().CreateObject("Projector").AddComponent<TrajectoryProjector>();
    auto info = std::make_shared<TrajectoryInfo>();
    info->scene = "TestScene";
    info->track = "road";
    info->id = "lane_3";
    // The null entry must be skipped without leaving a gap, hence one loaded line from a list of
    // two.
    projector.trajectoryInfos = {info, nullptr};
    projector.LoadTrajectories();
    ASSERT_EQ(projector.Trajectories().size(), 1u);
    EXPECT_EQ(projector.Trajectories()[0]->Count, 100);
    EXPECT_EQ(projector.Trajectories()[0]->trajectoryInfo, info) << "shared, not copied";
    projector.Clear();
    EXPECT_TRUE(projector.Trajectories().empty());
}

}  // namespace
