/** @file trajectory.cpp Loading a track line and its time, offset and nearest-point queries. */
#include "car/track/trajectory.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "car/track/trajectory_serializer.h"
#include "core/resources_manager.h"

namespace Trajectories {

namespace {

// NaN counts as 0, so no index is made from it.
float Clamp01(float t) { return t > 0 ? (t < 1 ? t : 1.0f) : 0.0f; }

}  // namespace

// Loading happens in the constructor, so a missing file throws here and no half-built line exists.
Trajectory::Trajectory(std::shared_ptr<const TrajectoryInfo> info) : trajectoryInfo(std::move(info)) { Load(); }

void Trajectory::Load() {
    const TrajectoryInfo info = trajectoryInfo ? *trajectoryInfo : TrajectoryInfo{};
    // This path serves only the error message; the load uses the checked one below.
    const std::string path = ResourcesManager::ToPath(kPathPattern, {info.scene, info.track, info.id});
    const auto safe = ResourcesManager::detail::SafePath(kPathPattern, {info.scene, info.track, info.id});
    std::shared_ptr<engine::TextAsset> asset;
    if (safe && engine::Engine::Exists()) asset = engine::Engine::Current().resources().Load<engine::TextAsset>(*safe);
    // A refused path, an absent engine and a missing asset all end in this exception.
    if (!asset) throw TrajectoryError("<color=#eeeeee>Trajectory file \"<i><b>" + path + "</b></i>\" not found!</color>");
    Load(*asset);
}

void Trajectory::Load(const engine::TextAsset& asset) {
    // Parsed into a local list, so the current line stays as it was if reading throws.
    std::vector<engine::Vector3> points = TrajectorySerializer::ReadTrajectory(asset.text);
    float distance = 0;
    for (std::size_t i = 1; i < points.size(); ++i) distance += engine::Vector3::Distance(points[i], points[i - 1]);
    pointList = std::move(points);
    // Count and Distance are derived from pointList and must be replaced together with it, since
    // the queries index by Count.
    Count = static_cast<int>(pointList.size());
    Distance = distance;
}

int Trajectory::GetIndexAtTime(float time) const {
    // Time is a share of the point count: 0.5 of 100 points is index 50. Time 1 gives Count, one
    // past the end, so the index must go through a clamping getter.
    return static_cast<int>(Clamp01(time) * static_cast<float>(Count));
}

engine::Vector3 Trajectory::GetPointByIndex(int index) const {
    if (Count == 0) return {};
    return pointList[static_cast<std::size_t>(std::clamp(index, 0, Count - 1))];
}

engine::Vector3 Trajectory::PointAt(float t) const {
    // With 4 points, t = 0.3 gives 1.2, a fifth of the way from point 1 to point 2. From 0.75 on
    // both ends clamp to point 3, so the position rests there.
    const float scaled = t * static_cast<float>(Count);
    const int index = static_cast<int>(scaled);
    return engine::Vector3::LerpUnclamped(GetPointByIndex(index), GetPointByIndex(index + 1),
                                          scaled - static_cast<float>(index));
}

engine::Vector3 Trajectory::GetPointAtTime(float time) const { return PointAt(Clamp01(time)); }

engine::Vector3 Trajectory::GetDirectionByIndex(int index) const {
    if (Count < 2) return {};
    const int segments = Count - 1;
    // The last point starts no segment, so it takes the direction of the last one.
    const int start = std::clamp(index, 0, segments - 1);
    // Nearest first: the segment itself, then one further on, then one back, and so on.
    for (int step = 0; step < segments; ++step) {
        for (int candidate : {start + step, start - step}) {
            if (candidate < 0 || candidate >= segments) continue;
            const engine::Vector3 d = (pointList[static_cast<std::size_t>(candidate) + 1] -
                                       pointList[static_cast<std::size_t>(candidate)]).normalized();
            // Repeated points make segments of no length and no direction; those are passed over.
            // Only a line whose points all coincide gives zero.
            if (!(d == engine::Vector3{})) return d;
        }
    }
    return {};
}

engine::Quaternion Trajectory::GetRotationByIndex(int index) const {
    return engine::Quaternion::LookRotation(GetDirectionByIndex(index));
}

TrajectoryPointTransform Trajectory::GetTransformByTime(float time) const {
    // Held just below 1 so that the look-ahead has room to move.
    const float t = std::min(Clamp01(time), 0.9999f);
    TrajectoryPointTransform result;
    // Keeps the caller's time, not the clamped one.
    result.time = time;
    result.position = PointAt(t);
    const engine::Vector3 ahead = (PointAt(std::min(t + 0.0001f, 1.0f)) - result.position).normalized();
    // Near the end both samples rest on the last point, so the rotation comes from the nearest
    // real segment.
    result.rotation = ahead == engine::Vector3{} ? GetRotationByIndex(GetIndexAtTime(t))
                                                 : engine::Quaternion::LookRotation(ahead);
    return result;
}

engine::Vector3 Trajectory::TransformOffset(float time, const engine::Vector3& offset) const {
    const int i = GetIndexAtTime(time);
    // The offset is turned into the line's local axes, and the position is a stored point, not an
    // interpolated one.
    return GetPointByIndex(i) + GetRotationByIndex(i) * offset;
}

engine::Vector3 Trajectory::GetPointWithOffsetByIndex(int index, float offset) const {
    const engine::Vector3 p = GetPointByIndex(index);
    const engine::Vector3 d = (GetPointByIndex(index + 1) - p).normalized();
    if (d == engine::Vector3{}) return p;
    // Heading along +z, the cross product is (-1, 0, 0), so an offset of 2 moves the point to x +
    // 2. At the last point there is no direction and the offset is dropped.
    return p - engine::Vector3::Cross(d, engine::Vector3{0, 1, 0}) * offset;
}

engine::Vector3 Trajectory::GetPointWithOffsetByTime(float time, float offset) const {
    return GetPointWithOffsetByIndex(GetIndexAtTime(time), offset);
}

float Trajectory::AdvanceTrackTime(float startTime, float distance) const {
    if (!(Distance > 0)) return startTime;
    // On a line of length 200, a distance of 50 adds 0.25, and a negative distance moves back.
    // Time counts points, not length, so the move is exact only where points are evenly spaced.
    return Clamp01(startTime + distance / Distance);
}

engine::Vector3 Trajectory::AdvanceTrackPos(float startTime, float distance, float& resultTime) const {
    resultTime = AdvanceTrackTime(startTime, distance);
    return GetPointByIndex(static_cast<int>(Clamp01(resultTime) * static_cast<float>(Count)));
}

float Trajectory::GetTimeByPos(const engine::Vector3& position) const {
    // Also the search radius: a position 1000 or more from each sample gives time 0.
    float bestDistance = 1000;
    float bestTime = 0;
    for (float t = 0; t < 1; t += 0.0001f) {
        const float d = engine::Vector3::Distance(position, PointAt(t));
        if (d < bestDistance) {
            bestDistance = d;
            bestTime = t;
        }
    }
    return bestTime;
}

float Trajectory::GetTimeByPos(const engine::Vector3& position, float startTime, float endTime, float step) const {
    float bestDistance = std::numeric_limits<float>::max();
    float bestTime = 0;
    // A zero, negative or NaN step would never reach the end.
    if (!(step > 0)) return bestTime;
    // The end is exclusive, and an empty range gives 0. Only the sampled point is clamped, so a
    // range outside 0 to 1 can return a time outside it.
    for (float t = startTime; t < startTime + (endTime - startTime); t += step) {
        const float d = engine::Vector3::Distance(position, GetPointAtTime(t));
        if (d < bestDistance) {
            bestDistance = d;
            bestTime = t;
        }
        // Adding 1e-9 to 0.5 leaves a float unchanged, and without this the loop would not end.
        if (t + step == t) break;  // a step too small to move on
    }
    return bestTime;
}

float Trajectory::GetClosestTime(const engine::Vector3& position, float startTime) const {
    const float n = static_cast<float>(Count);
    const float scaled = n * startTime;
    // Beyond the int range (or NaN) the scan has no index to start from.
    if (!(scaled > -1e9f && scaled < 1e9f)) return startTime;
    // The scan covers 50 points forward from here: 1000 points and a time of 0.5 give indices 500
    // to 549. Nothing behind the start is looked at.
    const int base = static_cast<int>(scaled);
    // The squared distances first, in a loop of their own that the compiler can widen; inside the
    // line, as it mostly is, no index needs its clamp.
    constexpr int kPoints = 50;
    float squares[kPoints];
    const auto square = [&position](const engine::Vector3& p) {
        const engine::Vector3 v = position - p;
        return v.x * v.x + v.y * v.y + v.z * v.z;
    };
    // The direct reads need all 50 indices inside the line; the other branch clamps each and so
    // repeats an end point.
    if (base >= 0 && base + kPoints - 1 < Count) {
        const engine::Vector3* points = pointList.data() + base;
        for (int k = 0; k < kPoints; ++k) squares[k] = square(points[k]);
    } else {
        for (int k = 0; k < kPoints; ++k) squares[k] = square(GetPointByIndex(base + k));
    }
    // The nearest point is the first whose distance is the least (NaN and infinite ones never
    // are). A root never reverses an order, so the least distance is the least square's root,
    // and only a square within a hair of the least can round to that same root: those few are
    // the only ones rooted, in their order.
    float least = std::numeric_limits<float>::infinity();
    for (int k = 0; k < kPoints; ++k) least = squares[k] < least ? squares[k] : least;
    if (!(least < std::numeric_limits<float>::infinity())) return startTime;
    const float nearest = std::sqrt(least);
    const float within = least * 1.0001f;
    // The first match wins, so repeated end points give the earliest index. Index 507 of 1000
    // returns 0.507.
    for (int k = 0; k < kPoints; ++k)
        if (squares[k] <= within && std::sqrt(squares[k]) == nearest) return Count > 0 ? static_cast<float>(base + k) / n : 0;
    return startTime;
}

engine::Vector3 Trajectory::GetClosestPosition(const engine::Vector3& position, float startTime, float& resultTime) const {
    int i = GetIndexAtTime(startTime);
    // Not a hard end: past it the search goes on while points get no farther, and stops at the
    // first that does.
    const float limit = startTime + 0.2f;
    const float n = static_cast<float>(std::max(Count, 1));
    float best = std::numeric_limits<float>::max();
    engine::Vector3 answer;
    // Makes the opening point count whatever its distance. The start index is at most Count, so
    // the loop runs at least once and resultTime is set.
    bool first = true;
    for (; i <= Count; ++i) {
        const engine::Vector3 p = GetPointByIndex(i);
        const float d = engine::Vector3::Distance(position, p);
        const float time = static_cast<float>(i) / n;
        // Ties go to the later point. Index Count reads the last point again, so a position
        // nearest the end gives time 1.
        if (first || d <= best) {
            resultTime = time;
            answer = p;
            best = d;
            first = false;
        } else if (time > limit) {
            break;
        }
    }
    return answer;
}

}  // namespace Trajectories
