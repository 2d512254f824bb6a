/** @file trajectory.h One track line in memory and every query that places something on it. */
#pragma once

#include <memory>
#include <vector>

#include "car/track/trajectory_info.h"
#include "car/track/trajectory_point_transform.h"
#include "engine/asset.h"
#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace Trajectories {

/// Positions along the line are normalised times: point i sits at i / Count, and from
/// (Count - 1) / Count to 1 every query answers the last point. A line of one point answers that
/// point everywhere, a line of none the origin.
class Trajectory {
public:
    /// The path of a line's resource: "Trajectories/{scene}/{road}/{id}".
    static constexpr const char* kPathPattern = "Trajectories/{0}/{1}/{2}";

    Trajectory() = default;
    /// Loads at once from the built-in resources; throws `TrajectoryError` when it cannot.
    explicit Trajectory(std::shared_ptr<const TrajectoryInfo> info);

    void Load();
    void Load(const engine::TextAsset& asset);

    int GetIndexAtTime(float time) const;
    engine::Vector3 GetPointByIndex(int index) const;
    engine::Vector3 GetPointAtTime(float time) const;
    TrajectoryPointTransform GetTransformByTime(float time) const;
    /// The offset (x right, y up, z ahead) in the frame of the segment at the time's index.
    engine::Vector3 TransformOffset(float time, const engine::Vector3& offset) const;
    /// A positive offset lies to the right of travel; the last index answers the point itself.
    engine::Vector3 GetPointWithOffsetByIndex(int index, float offset) const;
    engine::Vector3 GetPointWithOffsetByTime(float time, float offset) const;
    /// Treats the points as evenly spaced; a line of length 0 leaves the time where it is.
    float AdvanceTrackTime(float startTime, float distance) const;
    engine::Vector3 AdvanceTrackPos(float startTime, float distance, float& resultTime) const;
    /// The time of the nearest of about 10,000 samples; 0 when none lies within 1000 m.
    float GetTimeByPos(const engine::Vector3& position) const;
    float GetTimeByPos(const engine::Vector3& position, float startTime, float endTime, float step) const;
    /// The nearest of the 50 points from the start time's index on.
    float GetClosestTime(const engine::Vector3& position, float startTime) const;
    engine::Vector3 GetClosestPosition(const engine::Vector3& position, float startTime, float& resultTime) const;
    /// The unit direction of the segment from the index on, or of the nearest segment of
    /// non-zero length when that one has none; zero for a line without any.
    engine::Vector3 GetDirectionByIndex(int index) const;
    /// The heading of `GetDirectionByIndex`; the identity for a line without a direction.
    engine::Quaternion GetRotationByIndex(int index) const;
    void DrawGizmos() const {}

    std::shared_ptr<const TrajectoryInfo> trajectoryInfo;
    std::vector<engine::Vector3> pointList;
    int Count = 0;
    float Distance = 0;

private:
    engine::Vector3 PointAt(float clampedTime) const;
};

}  // namespace Trajectories
