/** @file draw_gizmo_utils.cpp Rotating points and drawing rectangle and box outlines as debug lines. */
#include "debug/draw_gizmo_utils.h"

#include <array>
#include <utility>

#include "engine/gizmos.h"

namespace DrawGizmoUtils {

// Computes rotated points and draws outlines line by line through Gizmos. The overloads that take
// Euler angles turn them into a quaternion and pass it on to the quaternion versions. DrawRect and
// DrawBox rotate each corner about the origin before adding the position, so the position itself
// is not rotated.
engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                       const engine::Quaternion& rotation) {
    return rotation * (point - pivot) + pivot;
}

engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                       const engine::Vector3& angles) {
    return RotatePointAroundPivot(point, pivot, engine::Quaternion::Euler(angles.x, angles.y, angles.z));
}

void DrawRect(const engine::Vector3& position, const engine::Vector2& size, const engine::Vector2& offset,
              const engine::Quaternion& rotation) {
    // The offset shifts both edges: size 4 with offset 1 spans -1 to 3.
    const float minX = -size.x / 2 + offset.x, minY = -size.y / 2 + offset.y;
    const float maxX = size.x / 2 + offset.x, maxY = size.y / 2 + offset.y;
    const std::array<engine::Vector3, 4> corners{engine::Vector3{minX, minY, 0}, {minX, maxY, 0}, {maxX, maxY, 0},
                                                 {maxX, minY, 0}};
    // The remainder closes the outline, joining corner 3 to corner 0. No colour is set here, so
    // the current Gizmos colour applies.
    for (std::size_t i = 0; i < corners.size(); ++i)
        engine::Gizmos::DrawLine(rotation * corners[i] + position, rotation * corners[(i + 1) % corners.size()] + position);
}

void DrawBox(const engine::Bounds& bounds, const engine::Vector3& position, const engine::Quaternion& rotation,
             const engine::Color& color) {
    // The colour is shared state and is not restored, so later lines keep it.
    engine::Gizmos::color = color;
    const engine::Vector3& a = bounds.min;
    const engine::Vector3& b = bounds.max;
    // Corner i takes max x for bit 0, max y for bit 1, max z for bit 2.
    std::array<engine::Vector3, 8> corners;
    // Corner 5, binary 101, has max x, min y and max z.
    for (int i = 0; i < 8; ++i)
        corners[static_cast<std::size_t>(i)] =
            rotation * engine::Vector3{i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z} + position;
    // An edge joins corners that differ in one bit. Drawing only from the corner where the bit is
    // clear gives each edge once: 8 * 3 / 2 = 12 lines.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit))
                engine::Gizmos::DrawLine(corners[static_cast<std::size_t>(i)], corners[static_cast<std::size_t>(i | bit)]);
}

void DrawBox(const engine::Bounds& bounds, const engine::Vector3& position, const engine::Vector3& angles,
             const engine::Color& color) {
    DrawBox(bounds, position, engine::Quaternion::Euler(angles.x, angles.y, angles.z), color);
}

}  // namespace DrawGizmoUtils
