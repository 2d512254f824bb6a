/** @file mesh.h A triangle mesh's element arrays and their bounds. */
#pragma once

#include <vector>

#include "engine/color32.h"
#include "engine/vector2.h"
#include "engine/vector3.h"

namespace engine {

/// An axis-aligned box by its corners.
struct Bounds {
    Vector3 min, max;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// A tangent's direction and, in `w`, the sign of its bitangent (1 or -1).
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(const Vector4&, const Vector4&) = default;
};

/// Nothing is drawn on this machine: a mesh is its arrays.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;  ///< the second texture coordinates
    std::vector<Color32> colors32;
    std::vector<int> triangles;  ///< three vertex indices per triangle

    /// The box around the vertices; an empty box at the origin when there are none.
    Bounds bounds() const {
        if (vertices.empty()) return {};
        Bounds b{vertices.front(), vertices.front()};
        for (const Vector3& v : vertices) {
            b.min = {v.x < b.min.x ? v.x : b.min.x, v.y < b.min.y ? v.y : b.min.y, v.z < b.min.z ? v.z : b.min.z};
            b.max = {v.x > b.max.x ? v.x : b.max.x, v.y > b.max.y ? v.y : b.max.y, v.z > b.max.z ? v.z : b.max.z};
        }
        return b;
    }
};

}  // namespace engine
