/** @file rotation.cpp Quaternion arithmetic and the Euler convention of the game's cameras and cars. */
#include "engine/rotation.h"

#include <algorithm>
#include <cmath>

namespace engine::Rotation {
namespace {

// Builds, combines, inverts and blends quaternions without keeping any state. `Euler` chains three
// `AngleAxis` turns through `Multiply`, and `EulerAngles` undoes this by reading entries of the
// matching rotation matrix. `LookRotation` goes the other way, from three axes to a quaternion.
// Inputs too short to carry a direction or rotation give the identity instead of a division by
// zero.
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

Quaternion Normalized(Quaternion q) {
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (n < 1e-12f) return {};
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// Brings an angle into [0, 360): -90 becomes 270 and 725 becomes 5.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Quaternion Multiply(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion Inverse(const Quaternion& q) {
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (n < 1e-12f) return {};
    // Dividing by the squared length makes this the true inverse for quaternions that are not of
    // unit length as well.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float length = axis.Magnitude();
    if (length < 1e-12f) return {};
    const float half = degrees * kDegToRad * 0.5f;
    // Dividing by the length lets the axis have any length: 90 degrees about (0, 2, 0) gives y =
    // 0.7071 and w = 0.7071.
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Euler(float x, float y, float z) {
    return Multiply(AngleAxis(y, {0, 1, 0}), Multiply(AngleAxis(x, {1, 0, 0}), AngleAxis(z, {0, 0, 1})));
}

Vector3 EulerAngles(const Quaternion& raw) {
    const Quaternion q = Normalized(raw);
    const float r12 = 2 * (q.y * q.z - q.w * q.x);
    // This is the sine of the pitch; rounding may push it just past 1, where `asin` gives NaN.
    const float sx = std::clamp(-r12, -1.0f, 1.0f);
    float x, y, z;
    // Close to straight up or down, turn and roll share one axis and cannot be told apart, so y
    // takes both: Euler (90, 30, 10) comes back as (90, 20, 0).
    if (std::abs(sx) > 0.99999f) {
        x = std::asin(sx);
        z = 0;
        const float r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        const float r20 = 2 * (q.x * q.z - q.w * q.y);
        y = std::atan2(-r20, r00);
    } else {
        x = std::asin(sx);
        z = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
        y = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float length = forward.Magnitude();
    if (length < 1e-9f) return {};
    const Vector3 f = forward * (1 / length);
    Vector3 r = Vector3::Cross(up, f);
    // When forward lies along `up` the cross product vanishes, so world z stands in for `up`, and
    // the x axis is used if forward lies along z too.
    if (r.Magnitude() < 1e-6f) r = Vector3::Cross({0, 0, 1}, f).Magnitude() > 1e-6f ? Vector3::Cross({0, 0, 1}, f) : Vector3{1, 0, 0};
    r = r * (1 / r.Magnitude());
    const Vector3 u = Vector3::Cross(f, r);
    // columns r, u, f form the rotation matrix
    const float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    Quaternion q;
    const float trace = m00 + m11 + m22;
    // Each branch divides by four times a component that is large enough in its case. For a half
    // turn about y the trace is -1 and w is 0, so the m11 branch runs with s = 4 and gives y = 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalized(q);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& raw, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion b = raw;
    float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one keeps the blend on the shorter arc.
    if (cosine < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1 - t, wb = t;
    // For nearly equal rotations the sine nears 0, so the plain linear weights stay in use.
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float s = std::sin(angle);
        wa = std::sin((1 - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    return Normalized({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

}  // namespace engine::Rotation

namespace engine {

Quaternion Quaternion::LookRotation(const Vector3& forward) { return Rotation::LookRotation(forward); }

}  // namespace engine
