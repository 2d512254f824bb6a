/** @file test_trajectory_asset.cpp A data asset naming a track whose centre line it loads on first read. */
#include "debug/test_trajectory_asset.h"

#include "car/track/trajectory_controller.h"

std::shared_ptr<Trajectories::Trajectory> TestTrajectoryAsset::trajectory() {
    if (!roadId.empty() && (!held_ || heldRoad_ != roadId)) {
        held_ = Trajectories::TrajectoryController::LoadTrajectory(Trajectories::TrajectoryController::CENTER, "NewIsland", roadId,
                                                     Trajectories::TrajectoryType::Center);
        heldRoad_ = roadId;
    }
    return held_;
}
