/** @file trajectory_controller.h The track scene's holder of the race's lines, and times mapped between them. */
#pragma once

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "car/track/trajectory.h"
#include "engine/component.h"

struct TrackData;

namespace Trajectories {

/// One per track scene. Lines stay loaded until the next `Init` or until the object wakes again;
/// callers share them for the race.
class TrajectoryController : public engine::Component {
public:
    static constexpr const char* CENTER = "center";
    static constexpr const char* JITTER = "jitter";

    /// The remembered instance, else the scene's one (none when the scene has none).
    static TrajectoryController* Instance();

    /// Forgets every line and loads "center" and "jitter" of the race's track; a missing file
    /// throws `TrajectoryError` and the race cannot start.
    void Init(const TrackData& track);
    /// A new line, not entered in the map.
    static std::shared_ptr<Trajectory> LoadTrajectory(const std::string& id, const std::string& scene,
                                                      const std::string& trackId, TrajectoryType type);
    /// The loaded lane, or the lane loaded now and kept.
    std::shared_ptr<Trajectory> GetLaneTrajectory(const std::string& id);
    /// "lane_1" to "lane_4", in this order.
    void LoadTrajectories();

    /// Throw `TrajectoryError` before `Init`.
    std::shared_ptr<Trajectory> CentralTrajectory();
    std::shared_ptr<Trajectory> JitterTrajectory();
    /// The lanes loaded when first read after `Init`, in load order; later lanes do not join.
    const std::vector<std::shared_ptr<Trajectory>>& LaneTrajectories();
    int Count() const { return static_cast<int>(order_.size()); }
    /// The centre line's length; 0, and an error entry, before it is loaded.
    float TrackDistance();

    /// The time on the line beside the centre line's point at the time (nearest sample).
    float CentralToTrajectoryTime(float centralTime, const Trajectory& trajectory);
    float TrajectoryToCentralTime(float time, const Trajectory& trajectory);

    bool isDrawTrajectories = true;
    std::string scene;
    std::string trackId;

protected:
    void Awake() override { Clear(); }

private:
    void Clear();
    void Enter(const std::string& id, std::shared_ptr<Trajectory> trajectory);
    std::shared_ptr<Trajectory> Entry(const char* id);

    static engine::Handle<TrajectoryController>& Remembered();

    std::shared_ptr<Trajectory> centralTrajectory_;
    std::shared_ptr<Trajectory> jitterTrajectory_;
    std::optional<std::vector<std::shared_ptr<Trajectory>>> laneTrajectories_;
    std::map<std::string, std::shared_ptr<Trajectory>> trajectories_;
    std::vector<std::string> order_;  // the map's ids in the order they entered it
};

}  // namespace Trajectories
