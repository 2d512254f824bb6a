/** @file draw_gizmo_utils.h Rotating points and drawing rectangle and box outlines as debug lines. */
#pragma once

#include "engine/color.h"
#include "engine/mesh.h"
#include "engine/quaternion.h"
#include "engine/vector2.h"
#include "engine/vector3.h"

namespace DrawGizmoUtils {

engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                       const engine::Quaternion& rotation);
/// `angles`: Euler angles in degrees.
engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                       const engine::Vector3& angles);
/// A rectangle in the plane z = 0 from -size / 2 + offset to size / 2 + offset, turned about the
/// origin and moved by `position`: four lines, from (min x, min y) up, across, down and back.
void DrawRect(const engine::Vector3& position, const engine::Vector2& size, const engine::Vector2& offset,
              const engine::Quaternion& rotation);
/// The twelve edges of `bounds`, turned about the origin and moved by `position`, in `color`.
void DrawBox(const engine::Bounds& bounds, const engine::Vector3& position, const engine::Quaternion& rotation,
             const engine::Color& color);
void DrawBox(const engine::Bounds& bounds, const engine::Vector3& position, const engine::Vector3& angles,
             const engine::Color& color);

}  // namespace DrawGizmoUtils
