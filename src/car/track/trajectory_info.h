/** @file trajectory_info.h Which track line to load, and how the track tools draw it. */
#pragma once

#include <string>

#include "car/track/trajectory_type.h"
#include "engine/ui/geometry.h"

namespace Trajectories {

struct TrajectoryInfo {
    std::string id = "center";  ///< file name inside the track folder
    std::string scene;
    std::string track;  ///< the road
    TrajectoryType type = TrajectoryType::Center;
    bool isDrawStart = false;
    bool isDrawTrajectory = true;
    int drawPontCount = 250;
    engine::ui::Color color{0, 1, 0, 1};
};

}  // namespace Trajectories
