/** @file bezier_spline.cpp Evaluation and arc-length travel of cubic Bezier chains. */
#include "engine/bezier_spline.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Evaluates a chain of cubic Bezier segments through knots, open or closed into a loop. A position
// t from 0 to 1 covers the whole chain, each segment taking an equal share of t whatever its
// length. Locate turns t into a segment and a local position for GetPoint and GetTangent, and
// MoveAlong uses the tangent to turn distance into steps of t.
int BezierSpline::SegmentCount() const {
    if (knots_.size() < 2) return 0;
    return static_cast<int>(loop_ ? knots_.size() : knots_.size() - 1);
}

float BezierSpline::Normalise(float t) const {
    if (!std::isfinite(t)) return 0;
    if (!loop_) return std::clamp(t, 0.0f, 1.0f);
    t = std::fmod(t, 1.0f);
    // fmod keeps the sign, so -0.25 on a loop becomes 0.75.
    return t < 0 ? t + 1.0f : t;
}

void BezierSpline::Locate(float t, int& segment, float& local) const {
    const int count = SegmentCount();
    const float scaled = Normalise(t) * static_cast<float>(count);
    // With 4 segments, t = 1 scales to 4 and is held to segment 3, leaving local = 1, the chain's
    // end. Callers rule out a count of 0 first, which would give segment -1.
    segment = std::min(count - 1, static_cast<int>(std::floor(scaled)));
    local = scaled - static_cast<float>(segment);
}

Vector3 BezierSpline::GetPoint(float t) const {
    if (knots_.empty()) return {};
    if (SegmentCount() == 0) return knots_.front().position;
    int segment;
    float u;
    Locate(t, segment, u);
    const BezierKnot& a = knots_[static_cast<std::size_t>(segment)];
    // The modulo lets a loop's last segment end at the first knot.
    const BezierKnot& b = knots_[static_cast<std::size_t>(segment + 1) % knots_.size()];
    const float v = 1 - u;
    return a.position * (v * v * v) + a.handleOut * (3 * v * v * u) + b.handleIn * (3 * v * u * u) + b.position * (u * u * u);
}

Vector3 BezierSpline::GetTangent(float t) const {
    if (SegmentCount() == 0) return {};
    int segment;
    float u;
    Locate(t, segment, u);
    const BezierKnot& a = knots_[static_cast<std::size_t>(segment)];
    const BezierKnot& b = knots_[static_cast<std::size_t>(segment + 1) % knots_.size()];
    const float v = 1 - u;
    const Vector3 d = (a.handleOut - a.position) * (3 * v * v) + (b.handleIn - a.handleOut) * (6 * v * u) +
                      (b.position - b.handleIn) * (3 * u * u);
    // per unit of the normalised t, which spans every segment
    return d * static_cast<float>(SegmentCount());
}

Vector3 BezierSpline::MoveAlong(float& t, float distance) const {
    t = Normalise(t);
    if (SegmentCount() == 0 || !std::isfinite(distance)) return GetPoint(t);
    // A negative distance gives negative steps and travels backwards.
    const float step = distance / kRefinementSteps;
    for (int i = 0; i < kRefinementSteps; ++i) {
        const float speed = GetTangent(t).Magnitude();
        // Where the curve has almost no speed the division below would blow up, so travel ends
        // here with t as far as it got.
        if (speed < 1e-6f) break;
        t = Normalise(t + step / speed);
    }
    return GetPoint(t);
}

// Adds up straight chords between samples, so the result approaches the true length from below as
// samples grow.
float BezierSpline::Length(int samples) const {
    if (SegmentCount() == 0 || samples < 1) return 0;
    float length = 0;
    Vector3 previous = GetPoint(0);
    for (int i = 1; i <= samples; ++i) {
        // the last sample of a loop is its start again, not Normalise's wrap of 1 to 0 too early
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        const Vector3 point = (loop_ && i == samples) ? GetPoint(0) : GetPoint(std::min(t, loop_ ? 0.999999f : 1.0f));
        length += (point - previous).Magnitude();
        previous = point;
    }
    return length;
}

}  // namespace engine
