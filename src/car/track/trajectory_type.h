/** @file trajectory_type.h The role of a track line: centre, lane or bump profile. */
#pragma once

namespace Trajectories {

enum class TrajectoryType { Center = 0, Lane = 1, Jitter = 2 };

}  // namespace Trajectories
