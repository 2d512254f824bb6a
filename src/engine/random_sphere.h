/** @file random_sphere.h Random points in and on the unit sphere, from the one seedable source. */
#pragma once

#include "engine/random.h"
#include "engine/vector3.h"

namespace engine::RandomSphere {

/// Uniform inside the unit sphere (its surface included).
inline Vector3 InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (Vector3::Dot(p, p) <= 1) return p;
    }
}
/// Uniform on the unit sphere's surface.
inline Vector3 OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float m = p.Magnitude();
        if (m > 1e-4f) return p / m;
    }
}

}  // namespace engine::RandomSphere
