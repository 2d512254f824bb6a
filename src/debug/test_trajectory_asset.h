/** @file test_trajectory_asset.h A data asset naming a track whose centre line it loads on first read. */
#pragma once

#include <memory>
#include <string>

#include "engine/asset.h"

namespace Trajectories {
class Trajectory;
}

class TestTrajectoryAsset : public engine::Asset {
public:
    std::string roadId;

    /// The held centre line of `roadId` on "NewIsland", loaded again when the track changed;
    /// none while `roadId` is empty and nothing is held.
    std::shared_ptr<Trajectories::Trajectory> trajectory();

private:
    std::shared_ptr<Trajectories::Trajectory> held_;
    std::string heldRoad_;
};
