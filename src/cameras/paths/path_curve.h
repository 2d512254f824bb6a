/** @file path_curve.h One cubic Bezier segment of a path, with its chord-length estimate. */
#pragma once

#include "engine/quaternion.h"
#include "engine/vector3.h"

struct PathCurve {
    engine::Vector3 startPoint, handlePoint1, handlePoint2, endPoint;
    /// 0 until computed.
    float distance = 0;
    /// Chord steps of the length estimate.
    float resolution = 25;

    float Distance() const { return distance; }
    float Resolution() const { return resolution; }

    /// Sums the chords between 1/`resolution` steps of the parameter.
    void CalculateDistance();
    /// t is clamped to 0..1.
    engine::Vector3 GetPointAtTime(float _time) const;
    engine::Vector3 GetTangentAtTime(float _time) const;
    engine::Vector3 GetNormalAtTime(float _time, const engine::Vector3& _up) const;
    /// Forward along the tangent, up along the normal.
    engine::Quaternion GetOrientationAtTime(float _time, const engine::Vector3& _up) const;
};
