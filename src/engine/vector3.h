/** @file vector3.h The small vector type of transforms. */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    /// The unit vector of the same direction; zero for a (nearly) zero vector.
    Vector3 normalized() const {
        const float m = Magnitude();
        return m > 1e-12f ? *this / m : Vector3{};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    /// Unclamped: t outside 0..1 extrapolates.
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// The unsigned angle between two vectors in degrees; 0 when either is (nearly) zero.
    static float Angle(const Vector3& a, const Vector3& b) {
        const float denominator = std::sqrt(Dot(a, a) * Dot(b, b));
        if (denominator < 1e-15f) return 0;
        return std::acos(std::clamp(Dot(a, b) / denominator, -1.0f, 1.0f)) * 57.29578f;
    }
};

}  // namespace engine
