/** @file test_trajectory_asset.cpp A data asset naming a track whose centre line it loads on first read. */
#include "debug/test_trajectory_asset.h"

#include "car/track/trajectory_controller.h"
#include "car/track/trajectory_serializer.h"
#include "engine/log.h"

std::shared_ptr<Trajectories::Trajectory> TestTrajectoryAsset::trajectory() {
    if (!roadId.empty() && (!held_ || heldRoad_ != roadId)) {
        heldRoad_ = roadId;
        try {
            held_ = Trajectories::TrajectoryController::LoadTrajectory(Trajectories::TrajectoryController::CENTER,
                                                                       "NewIsland", roadId,
                                                                       Trajectories::TrajectoryType::Center);
        } catch (const Trajectories::TrajectoryError& e) {
            // A track without the line is a tester's slip: said, and nothing held.
            held_.reset();
            engine::Log::Error(std::string("[TestTrajectoryAsset] ") + e.what());
        }
    }
    return held_;
}
