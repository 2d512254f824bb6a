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
    /// for a zero direction. Straight up or down keeps +x as the right.
    static Quaternion LookRotation(const Vector3& forward) {
        const Vector3 f = forward.normalized();
        if (f == Vector3{}) return {};
        Vector3 r = Vector3::Cross(Vector3{0, 1, 0}, f).normalized();
        if (r == Vector3{}) r = {1, 0, 0};
        const Vector3 u = Vector3::Cross(f, r);
        // Columns r, u, f of the rotation matrix to a unit quaternion.
        const float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
        Quaternion q;
        const float trace = m00 + m11 + m22;
        if (trace > 0) {
            const float s = std::sqrt(trace + 1) * 2;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
        } else if (m00 > m11 && m00 > m22) {
            const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
            q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
            q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
            q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
        }
        const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        return {q.x / n, q.y / n, q.z / n, q.w / n};
    }
};

}  // namespace engine
