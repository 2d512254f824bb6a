/** @file quaternion.h A rotation as a unit quaternion. */
#pragma once

#include <cmath>

#include "engine/vector3.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    friend bool operator==(const Quaternion&, const Quaternion&) = default;

    /// The vector rotated by this rotation.
    Vector3 operator*(const Vector3& v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    /// Degrees: rolls about forward (z), then pitches about right (x), then turns about up (y).
    static Quaternion Euler(float x, float y, float z) {
        constexpr float kHalfRadians = 3.14159265358979f / 360.0f;
        const Quaternion turn{0, std::sin(y * kHalfRadians), 0, std::cos(y * kHalfRadians)};
        const Quaternion pitch{std::sin(x * kHalfRadians), 0, 0, std::cos(x * kHalfRadians)};
        const Quaternion roll{0, 0, std::sin(z * kHalfRadians), std::cos(z * kHalfRadians)};
        return Product(Product(turn, pitch), roll);
    }

    /// a applied after b.
    static Quaternion Product(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }

    /// Forward (+z) turned to the direction with +y as near world up as it allows; the identity
    /// for a zero direction (`Rotation::LookRotation` with world up).
    static Quaternion LookRotation(const Vector3& forward);
};

}  // namespace engine
