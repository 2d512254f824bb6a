/** @file path_data.h A named chain of Bezier segments sampled by a normalised time, and the asset that holds paths. */
#pragma once

#include <string>
#include <vector>

#include "cameras/paths/path_curve.h"

/// Times run 0 (start) to 1 (end). Without curves, or of no length, every lookup gives the
/// origin (or the start point) and nothing divides by zero.
struct PathData {
    std::string name;
    std::vector<PathCurve> curves;
    bool isClosed = false;
    /// -1 until computed.
    float distance = -1;

    /// Computes the length on first read (when not above 0).
    float Distance();
    void CalculateDistance();
    /// Closed: the remainder of division by 1, keeping the sign; open: clamped to 0..1.
    float FixTime(float _time) const;
    /// The curve holding the time, by shares of the length; null without curves.
    const PathCurve* GetCurveAtTime(float _time);
    engine::Vector3 GetPointAtTime(float _time);
    engine::Vector3 GetTangentAtTime(float _time);
    engine::Vector3 GetNormalAtTime(float _time, const engine::Vector3& _up);
    engine::Quaternion GetOrientationAtTime(float _time, const engine::Vector3& _up);
    float GetClosestPointTime(const engine::Vector3& _position, float _startTime, float _overTime, int _stepCount);
    float AdvanceTrackTime(float _startTime, float _distance);
    engine::Vector3 AdvanceTrackPos(float _startTime, float _distance, float& _resultTime);
    /// A positive offset lies to the right of the direction of travel.
    engine::Vector3 GetPointWithOffsetByIndex(float _time, float _offset);

    /// The curve and its parameter for a path time, walking shares of the length; the index is
    /// -1 without curves.
    struct Located {
        int index = -1;
        float parameter = 0;
    };
    Located LocateByShare(float _time);
    /// The same walking lengths, as `GetPointAtTime` does.
    Located LocateByLength(float _time);
};

struct PathDataAsset {
    std::vector<PathData> paths;
    void CalculateDistance();
};
