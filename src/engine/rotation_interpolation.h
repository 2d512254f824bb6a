/** @file rotation_interpolation.h Blends and bounded turns between rotations. */
#pragma once

#include "engine/quaternion.h"

namespace engine::Rotation {

/// Linear blend along the shorter arc, normalised; t clamped to [0, 1].
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
/// The angle in degrees of the turn that carries a onto b.
float Angle(const Quaternion& a, const Quaternion& b);
/// `from` turned towards `to` by at most `maxDegrees`.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

}  // namespace engine::Rotation
