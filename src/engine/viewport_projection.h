/** @file viewport_projection.h Where a world point falls on a perspective camera's view. */
#pragma once

#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace engine::ViewportProjection {

/// A perspective camera's pose and lens: vertical field of view in degrees, width over height.
struct View {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;
    float aspect = 16.0f / 9.0f;
};

/// The direction the rotation points the forward (+z) axis.
inline Vector3 Forward(const Quaternion& rotation) { return rotation * Vector3{0, 0, 1}; }

/// x and y from 0 to 1 across the view from its lower left corner, z the distance in front of
/// the camera along its forward axis (negative behind it, where x and y come out mirrored).
Vector3 WorldToViewportPoint(const View& view, const Vector3& point);

}  // namespace engine::ViewportProjection
