/** @file camera_shot_math.h Pose rules shared by the camera modules. */
#pragma once

#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace Trajectories {
class Trajectory;
}

namespace CameraShotMath {

/// Looks from the position at the point with the world up, then rolls about its own forward
/// axis by its own roll angle plus the offset (degrees).
engine::Quaternion LookPose(const engine::Vector3& position, const engine::Vector3& lookPoint, float rollOffset);
/// The rotation's Euler angles (x, y, z), each in [0, 360).
engine::Vector3 Euler(const engine::Quaternion& q);
/// A point beside the line at the normalised time: the base point plus the offset in the frame
/// looking along the line's nearest segment there.
engine::Vector3 BesidePoint(const Trajectories::Trajectory& line, float time, const engine::Vector3& base,
                            const engine::Vector3& offset);

}  // namespace CameraShotMath
