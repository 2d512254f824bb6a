/** @file line_renderer.h A line through world points, drawn with a width. */
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/vector3.h"

namespace engine {

/// Holds the points it is given; the picture is the renderer's business.
class LineRenderer : public Component {
public:
    float startWidth = 1;
    float endWidth = 1;

    void SetPositions(std::vector<Vector3> points) { points_ = std::move(points); }
    const std::vector<Vector3>& Positions() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }

private:
    std::vector<Vector3> points_;
};

}  // namespace engine
