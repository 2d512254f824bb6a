/** @file path_data.cpp Lengths, time fixing and the lookups of a path. */
#include "cameras/paths/path_data.h"

#include <algorithm>
#include <cmath>

namespace {

// Maps a path time onto a segment and a parameter within it, in proportion to the segments'
// lengths, and lets that segment compute the result. Points are found by LocateByLength; tangents,
// normals, orientations and GetCurveAtTime go through LocateByShare. Lengths are computed on first
// use and then kept, so CalculateDistance has to run again after the curves change.
bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-5f);
}

}  // namespace

float PathData::Distance() {
    // A path of no length is computed again on each call.
    if (!(distance > 0)) CalculateDistance();
    return distance;
}

void PathData::CalculateDistance() {
    distance = 0;
    for (PathCurve& curve : curves) {
        curve.CalculateDistance();
        distance += curve.distance;
    }
}

// On a closed path 1.25 gives 0.25 and exactly 1 gives 0, the start; on an open path both give 1.
float PathData::FixTime(float _time) const {
    if (isClosed) return std::fmod(_time, 1.0f);
    return std::clamp(_time, 0.0f, 1.0f);
}

// With segments of length 1 and 3, time 0.5 is a target of 2: past the first segment, which ends
// at 1, and (2 - 1) / 3, about 0.33, into the second.
PathData::Located PathData::LocateByLength(float _time) {
    if (curves.empty()) return {};
    const float total = Distance();
    if (!(total > 0)) return {0, 0};
    const float target = FixTime(_time) * total;
    float before = 0;
    int index = static_cast<int>(curves.size()) - 1;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const float end = before + curves[i].distance;
        // The tolerance keeps a target a rounding error past the end on this segment; the
        // parameter, slightly above 1, is clamped by the segment.
        if (target <= end || Approximately(target, end)) {
            index = static_cast<int>(i);
            break;
        }
        // The last segment leaves `before` at its own start, so a target that matched nothing is
        // still measured from there.
        if (i + 1 < curves.size()) before = end;
    }
    const float length = curves[static_cast<std::size_t>(index)].distance;
    return {index, length > 0 ? (target - before) / length : 0};
}

// The same walk in shares of the whole, without the tolerance: lengths 1 and 3 become 0.25 and
// 0.75, and time 0.5 gives (0.5 - 0.25) / 0.75, again about 0.33.
PathData::Located PathData::LocateByShare(float _time) {
    if (curves.empty()) return {};
    const float total = Distance();
    if (!(total > 0)) return {0, 0};
    const float t = FixTime(_time);
    float before = 0;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const float share = curves[i].distance / total;
        if (t <= before + share) return {static_cast<int>(i), share > 0 ? (t - before) / share : 0};
        before += share;
    }
    const float last = curves.back().distance / total;
    return {0, last > 0 ? (t - before) / last : 0};
}

const PathCurve* PathData::GetCurveAtTime(float _time) {
    const Located at = LocateByShare(_time);
    return at.index < 0 ? nullptr : &curves[static_cast<std::size_t>(at.index)];
}

engine::Vector3 PathData::GetPointAtTime(float _time) {
    const Located at = LocateByLength(_time);
    return at.index < 0 ? engine::Vector3{} : curves[static_cast<std::size_t>(at.index)].GetPointAtTime(at.parameter);
}

engine::Vector3 PathData::GetTangentAtTime(float _time) {
    const Located at = LocateByShare(_time);
    return at.index < 0 ? engine::Vector3{} : curves[static_cast<std::size_t>(at.index)].GetTangentAtTime(at.parameter);
}

engine::Vector3 PathData::GetNormalAtTime(float _time, const engine::Vector3& _up) {
    const Located at = LocateByShare(_time);
    return at.index < 0 ? engine::Vector3{} : curves[static_cast<std::size_t>(at.index)].GetNormalAtTime(at.parameter, _up);
}

engine::Quaternion PathData::GetOrientationAtTime(float _time, const engine::Vector3& _up) {
    const Located at = LocateByShare(_time);
    return at.index < 0 ? engine::Quaternion{}
                        : curves[static_cast<std::size_t>(at.index)].GetOrientationAtTime(at.parameter, _up);
}

float PathData::GetClosestPointTime(const engine::Vector3& _position, float _startTime, float _overTime, int _stepCount) {
    const float s = FixTime(_startTime);
    const float e = FixTime(_startTime + _overTime);
    // An empty or backward window, or no steps, gives time 0.
    if (!(e > s) || _stepCount <= 0) return FixTime(0);
    const float step = _overTime / static_cast<float>(_stepCount);
    float best = engine::Vector3::Distance(GetPointAtTime(s), _position);
    float bestTime = 0;
    for (float t = s; t < e; t += step) {
        const float d = engine::Vector3::Distance(GetPointAtTime(FixTime(t)), _position);
        // The first pass measures the start again, and the equality takes its time as the first
        // best. Of equally near points the latest wins.
        if (d <= best) {
            best = d;
            bestTime = t;
        }
    }
    return FixTime(bestTime);
}

float PathData::AdvanceTrackTime(float _startTime, float _distance) {
    const float total = Distance();
    // On a path of length 20, a distance of 5 adds 0.25 to the time.
    return FixTime(_startTime + (total > 0 ? _distance / total : 0));
}

engine::Vector3 PathData::AdvanceTrackPos(float _startTime, float _distance, float& _resultTime) {
    _resultTime = AdvanceTrackTime(_startTime, _distance);
    return GetPointAtTime(_resultTime);
}

engine::Vector3 PathData::GetPointWithOffsetByIndex(float _time, float _offset) {
    const engine::Vector3 p = GetPointAtTime(FixTime(_time));
    // The direction of travel is taken towards a point half a unit further along the path.
    const engine::Vector3 q = GetPointAtTime(AdvanceTrackTime(_time, 0.5f));
    const engine::Vector3 d = (q - p).normalized();
    // The cross product is not normalised, so on a slope the sideways shift shrinks with the
    // horizontal part of the direction.
    return p + engine::Vector3::Cross(d, {0, 1, 0}) * -_offset;
}

void PathDataAsset::CalculateDistance() {
    for (PathData& path : paths) path.CalculateDistance();
}
