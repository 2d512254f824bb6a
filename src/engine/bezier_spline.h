/** @file bezier_spline.h A chain of cubic Bezier segments: points, tangents and travel by distance. */
#pragma once

#include <vector>

#include "engine/vector3.h"

namespace engine {

/// One knot of the chain with its two handles (absolute positions): the segment leaving the
/// knot bends towards `handleOut`, the one arriving towards `handleIn`.
struct BezierKnot {
    Vector3 position;
    Vector3 handleIn;
    Vector3 handleOut;
};

/// Positions along the chain are a normalised t in [0, 1]: each segment takes an equal share.
/// A closed loop adds the segment from the last knot back to the first, and t wraps.
class BezierSpline {
public:
    static constexpr int kRefinementSteps = 10;

    BezierSpline() = default;
    BezierSpline(std::vector<BezierKnot> knots, bool loop) : knots_(std::move(knots)), loop_(loop) {}

    const std::vector<BezierKnot>& knots() const { return knots_; }
    bool loop() const { return loop_; }
    int SegmentCount() const;

    Vector3 GetPoint(float t) const;
    /// The derivative with respect to t (its length is the speed along the chain).
    Vector3 GetTangent(float t) const;
    /// Moves t by `distance` along the curve (negative goes back), in kRefinementSteps steps of
    /// the local speed; an open chain stops at its ends, a loop wraps. Returns the new point.
    Vector3 MoveAlong(float& t, float distance) const;
    /// The chain's length by sampling.
    float Length(int samples = 100) const;

private:
    float Normalise(float t) const;
    /// The segment index and the local parameter of t.
    void Locate(float t, int& segment, float& local) const;

    std::vector<BezierKnot> knots_;
    bool loop_ = false;
};

}  // namespace engine
