/** @file vector3.h The small vector type of transforms. */
#pragma once

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
};

}  // namespace engine
