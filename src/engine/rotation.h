/** @file rotation.h Quaternion arithmetic and Euler angles (y up, z forward, x right, degrees). */
#pragma once

#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace engine::Rotation {

/// The rotation b followed by a (applied to a vector: a * (b * v)).
Quaternion Multiply(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Rolls z degrees about the forward axis, then pitches x about the right axis, then turns y
/// about the up axis.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
/// The inverse of `Euler`, each angle in [0, 360). At straight up or down the roll is 0.
Vector3 EulerAngles(const Quaternion& q);
/// The rotation that points the forward axis along `forward` with the up axis towards `up`;
/// none (identity) for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});
/// The shorter arc from a to b, t clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

}  // namespace engine::Rotation
