/** @file path_curve.cpp The Bezier point, tangent, normal and length of one segment. */
#include "cameras/paths/path_curve.h"

#include <algorithm>

#include "engine/rotation.h"

namespace {
// Evaluates one cubic Bezier segment and estimates its length by summing chords. Normal and
// orientation build on the tangent, and the parameter is clamped before any point or tangent is
// computed.
float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
}  // namespace

void PathCurve::CalculateDistance() {
    distance = 0;
    // A resolution below one step would never end.
    const float step = 1.0f / std::max(resolution, 1.0f);
    // The last t + step can pass 1; the clamp in GetPointAtTime ends that chord at the end point.
    for (float t = 0; t < 1; t += step) distance += engine::Vector3::Distance(GetPointAtTime(t), GetPointAtTime(t + step));
}

engine::Vector3 PathCurve::GetPointAtTime(float _time) const {
    const float t = Clamp01(_time), a = 1 - t;
    return startPoint * (a * a * a) + handlePoint1 * (3 * a * a * t) + handlePoint2 * (3 * a * t * t) + endPoint * (t * t * t);
}

engine::Vector3 PathCurve::GetTangentAtTime(float _time) const {
    const float t = Clamp01(_time), a = 1 - t;
    // This is the curve's derivative divided by three; normalising makes the factor irrelevant.
    const engine::Vector3 d = startPoint * (-a * a) + handlePoint1 * (3 * a * a - 2 * a) + handlePoint2 * (2 * t - 3 * t * t) +
                              endPoint * (t * t);
    return d.normalized();
}

engine::Vector3 PathCurve::GetNormalAtTime(float _time, const engine::Vector3& _up) const {
    const engine::Vector3 tangent = GetTangentAtTime(_time);
    // The inner product points sideways, the outer one back up: tangent z and up y give x, then y.
    // An up vector parallel to the tangent leaves no sideways direction.
    return engine::Vector3::Cross(tangent, engine::Vector3::Cross(_up, tangent).normalized());
}

engine::Quaternion PathCurve::GetOrientationAtTime(float _time, const engine::Vector3& _up) const {
    return engine::Rotation::LookRotation(GetTangentAtTime(_time), GetNormalAtTime(_time, _up));
}
