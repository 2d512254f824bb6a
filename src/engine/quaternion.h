/** @file quaternion.h A rotation as a unit quaternion. */
#pragma once

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace engine
