/** @file trajectory_point_transform.h A pose on a track line: its time, position and heading. */
#pragma once

#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace Trajectories {

struct TrajectoryPointTransform {
    float time = 0;
    engine::Vector3 position;
    engine::Quaternion rotation;
};

}  // namespace Trajectories
