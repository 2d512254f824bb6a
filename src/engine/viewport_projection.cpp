/** @file viewport_projection.cpp Perspective projection onto the viewport. */
#include "engine/viewport_projection.h"

#include <cmath>

namespace engine::ViewportProjection {

Vector3 WorldToViewportPoint(const View& view, const Vector3& point) {
    const Quaternion& q = view.rotation;
    const Quaternion inverse{-q.x, -q.y, -q.z, q.w};
    const Vector3 local = inverse * (point - view.position);
    // A point in the camera's own plane has no place on the view; nudging it keeps the result finite.
    const float depth = std::fabs(local.z) < 1e-6f ? (local.z < 0 ? -1e-6f : 1e-6f) : local.z;
    const float halfHeight = std::tan(view.fieldOfView * 3.14159265358979f / 360.0f);
    const float halfWidth = halfHeight * view.aspect;
    return {0.5f + 0.5f * local.x / (depth * halfWidth), 0.5f + 0.5f * local.y / (depth * halfHeight), local.z};
}

}  // namespace engine::ViewportProjection
