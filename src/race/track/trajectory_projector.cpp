/** @file trajectory_projector.cpp Loading the listed lines of a track-tool object. */
#include "race/track/trajectory_projector.h"

namespace Trajectories {

void TrajectoryProjector::LoadTrajectories() {
    for (const auto& info : trajectoryInfos)
        if (info) trajectories.push_back(std::make_shared<Trajectory>(info));
}

}  // namespace Trajectories
