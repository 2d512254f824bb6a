/** @file gizmos.h Debug lines drawn in a frame: nothing shows them here, tests read them. */
#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/vector3.h"

namespace engine {

class Gizmos {
public:
    struct Line {
        Vector3 from, to;
        Color color;
    };
    /// The colour of the lines drawn next.
    static Color color;
    static void DrawLine(const Vector3& from, const Vector3& to);
    /// The lines drawn in the running frame, in order; those of earlier frames are gone.
    static const std::vector<Line>& Lines();
};

}  // namespace engine
