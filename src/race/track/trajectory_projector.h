/** @file trajectory_projector.h A track-tool component that loads the lines it lists, to view them while building a track. */
#pragma once

#include <memory>
#include <vector>

#include "car/track/trajectory.h"
#include "engine/component.h"

namespace Trajectories {

/// Nothing in a race uses it.
class TrajectoryProjector : public engine::Component {
public:
    const std::vector<std::shared_ptr<Trajectory>>& Trajectories() const { return trajectories; }
    /// A line for every listed description, in order; a load failure throws `TrajectoryError`.
    void LoadTrajectories();
    void Clear() { trajectories.clear(); }

    std::vector<std::shared_ptr<TrajectoryInfo>> trajectoryInfos;
    bool IsDrawTrajectories = true;
    std::vector<std::shared_ptr<Trajectory>> trajectories;
};

}  // namespace Trajectories
