/** @file aabb.h World-aligned bounding boxes. */
#pragma once

#include <algorithm>

#include "engine/vector3.h"

namespace engine {

struct Aabb {
    Vector3 min;
    Vector3 max;

    /// Touching faces count as overlapping, so a box resting on another reports its contact.
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    Aabb Union(const Aabb& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)}};
    }
};

}  // namespace engine
