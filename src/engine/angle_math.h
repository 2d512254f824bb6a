/** @file angle_math.h Clamped interpolation of numbers, vectors and angles in degrees. */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/vector3.h"

namespace engine::Mathf {

inline float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
/// -1 below 0, +1 otherwise (0 included).
inline float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

/// b − a brought into (−180, 180].
inline float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    else if (d <= -180) d += 360;
    return d;
}
/// The shorter way from a towards b; the result is not wrapped.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
/// a moved the shorter way towards b by at most `maxDelta` degrees.
inline float MoveTowardsAngle(float a, float b, float maxDelta) {
    const float d = DeltaAngle(a, b);
    return a + std::clamp(d, -std::abs(maxDelta), std::abs(maxDelta));
}
/// a moved towards b by at most `maxDistance`.
inline Vector3 MoveTowards(const Vector3& a, const Vector3& b, float maxDistance) {
    const Vector3 d = b - a;
    const float length = d.Magnitude();
    if (length <= maxDistance || length < 1e-9f) return b;
    return a + d * (maxDistance / length);
}

}  // namespace engine::Mathf
