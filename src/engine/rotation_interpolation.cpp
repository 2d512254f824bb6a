/** @file rotation_interpolation.cpp Blends and bounded turns between rotations. */
#include "engine/rotation_interpolation.h"

#include <algorithm>
#include <cmath>

#include "engine/rotation.h"

namespace engine::Rotation {
namespace {

// Blends and compares rotations through their four-component dot product, whose sign tells `Lerp`
// whether to flip one end. `RotateTowards` measures the gap with `Angle` and hands `Slerp` the
// fraction allowed.
float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

}  // namespace

Quaternion Lerp(const Quaternion& a, const Quaternion& raw, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion b = raw;
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    const Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    const float n = std::sqrt(Dot(q, q));
    if (n < 1e-12f) return {};
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float na = std::sqrt(Dot(a, a)), nb = std::sqrt(Dot(b, b));
    if (na < 1e-12f || nb < 1e-12f) return 0;
    // The absolute value treats q and -q as equal, and the cap keeps rounding out of `acos`.
    const float d = std::min(std::abs(Dot(a, b)) / (na * nb), 1.0f);
    return 2 * std::acos(d) * 57.29577951308232f;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Returning early also avoids dividing by a tiny angle. Otherwise a 90 degree gap with a limit
    // of 30 gives t = 1/3.
    if (angle <= std::max(maxDegrees, 0.0f) || angle < 1e-6f) return to;
    return Slerp(from, to, std::max(maxDegrees, 0.0f) / angle);
}

}  // namespace engine::Rotation
