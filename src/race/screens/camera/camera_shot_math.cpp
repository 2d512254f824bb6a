/** @file camera_shot_math.cpp Pose rules shared by the camera modules. */
#include "race/screens/camera/camera_shot_math.h"

#include "car/track/trajectory.h"
#include "core/utils/math_utils.h"
#include "engine/rotation.h"

namespace CameraShotMath {

engine::Quaternion LookPose(const engine::Vector3& position, const engine::Vector3& lookPoint, float rollOffset) {
    const engine::Quaternion look = engine::Rotation::LookRotation(lookPoint - position);
    const float ownRoll = engine::Rotation::EulerAngles(look).z;
    return engine::Rotation::Multiply(look, engine::Rotation::AngleAxis(ownRoll + rollOffset, {0, 0, 1}));
}

engine::Vector3 Euler(const engine::Quaternion& q) { return engine::Rotation::EulerAngles(q); }

engine::Vector3 BesidePoint(const Trajectories::Trajectory& line, float time, const engine::Vector3& base,
                            const engine::Vector3& offset) {
    // The nearest segment with a direction: the end of the line and index 0 keep one too.
    const engine::Quaternion frame = line.GetRotationByIndex(line.GetIndexAtTime(time));
    return Utils::MathUtils::TransformPoint(base, frame, {1, 1, 1}, offset);
}

}  // namespace CameraShotMath
