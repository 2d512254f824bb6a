/** @file trajectory_controller.cpp Loading the race's lines on demand and mapping times between them. */
#include "car/track/trajectory_controller.h"

#include "car/track/track_data.h"
#include "car/track/trajectory_serializer.h"
#include "core/console.h"
#include "engine/engine.h"

namespace Trajectories {

// Keeps the race's lines in a map keyed by id, with a second list that holds the order of loading,
// and hands them out as shared pointers. Init has to run first: it sets the scene and track that
// later lane loads read, and enters the two lines the cached accessors look up. Lanes join on
// first request. Times are mapped through a position: the time on one line becomes a point, and
// the other line is searched for its nearest sample.
engine::Handle<TrajectoryController>& TrajectoryController::Remembered() {
    static engine::Handle<TrajectoryController> remembered;
    return remembered;
}

TrajectoryController* TrajectoryController::Instance() {
    auto& remembered = Remembered();
    if (TrajectoryController* live = remembered.Get()) return live;
    if (!engine::Engine::Exists()) return nullptr;
    TrajectoryController* found = engine::Engine::Current().FindObjectOfType<TrajectoryController>();
    remembered = found ? found->GetHandle<TrajectoryController>() : engine::Handle<TrajectoryController>();
    return found;
}

// The cached members hold shared pointers of their own, so they must go together with the map;
// otherwise the accessors would keep answering the previous race's lines.
void TrajectoryController::Clear() {
    centralTrajectory_.reset();
    jitterTrajectory_.reset();
    laneTrajectories_.reset();
    trajectories_.clear();
    order_.clear();
}

// An id already present gets its new line but no second place in the order list, so the list and
// the map stay the same size.
void TrajectoryController::Enter(const std::string& id, std::shared_ptr<Trajectory> trajectory) {
    if (trajectories_.insert_or_assign(id, std::move(trajectory)).second) order_.push_back(id);
}

void TrajectoryController::Init(const TrackData& track) {
    // Set before the loads, so after a throw these already name the new track although no line is
    // held.
    scene = track.Scene;
    trackId = track.Road;
    Clear();
    // Both load before either enters, so a failure leaves the holder empty.
    auto center = LoadTrajectory(CENTER, scene, trackId, TrajectoryType::Center);
    auto jitter = LoadTrajectory(JITTER, scene, trackId, TrajectoryType::Jitter);
    Enter(CENTER, std::move(center));
    Enter(JITTER, std::move(jitter));
}

std::shared_ptr<Trajectory> TrajectoryController::LoadTrajectory(const std::string& id, const std::string& scene,
                                                                 const std::string& trackId, TrajectoryType type) {
    auto info = std::make_shared<TrajectoryInfo>();
    info->id = id;
    info->scene = scene;
    info->track = trackId;
    info->type = type;
    return std::make_shared<Trajectory>(std::move(info));
}

std::shared_ptr<Trajectory> TrajectoryController::GetLaneTrajectory(const std::string& id) {
    if (auto it = trajectories_.find(id); it != trajectories_.end()) return it->second;
    // A throw here comes before Enter, so a failed lane leaves no entry and the next request tries
    // again.
    auto lane = LoadTrajectory(id, scene, trackId, TrajectoryType::Lane);
    Enter(id, lane);
    return lane;
}

void TrajectoryController::LoadTrajectories() {
    for (const char* id : {"lane_1", "lane_2", "lane_3", "lane_4"}) GetLaneTrajectory(id);
}

std::shared_ptr<Trajectory> TrajectoryController::Entry(const char* id) {
    auto it = trajectories_.find(id);
    if (it == trajectories_.end())
        throw TrajectoryError(std::string("[TrajectoryController] No \"") + id +
                              "\" line is loaded: Init the controller with the race first.");
    return it->second;
}

std::shared_ptr<Trajectory> TrajectoryController::CentralTrajectory() {
    if (!centralTrajectory_) centralTrajectory_ = Entry(CENTER);
    return centralTrajectory_;
}

std::shared_ptr<Trajectory> TrajectoryController::JitterTrajectory() {
    if (!jitterTrajectory_) jitterTrajectory_ = Entry(JITTER);
    return jitterTrajectory_;
}

const std::vector<std::shared_ptr<Trajectory>>& TrajectoryController::LaneTrajectories() {
    // The optional tells "not gathered yet" from "gathered, none found". An empty result is kept
    // too, so load the lanes before the first read.
    if (!laneTrajectories_) {
        laneTrajectories_.emplace();
        for (const std::string& id : order_) {
            const auto& line = trajectories_.at(id);
            if (line->trajectoryInfo && line->trajectoryInfo->type == TrajectoryType::Lane) laneTrajectories_->push_back(line);
        }
    }
    return *laneTrajectories_;
}

float TrajectoryController::TrackDistance() {
    auto it = trajectories_.find(CENTER);
    if (it == trajectories_.end()) {
        Console::Error("[TrajectoryController] TrackDistance asked before the centre line was loaded");
        return 0;
    }
    return it->second->Distance;
}

float TrajectoryController::CentralToTrajectoryTime(float centralTime, const Trajectory& trajectory) {
    // The answer is the time of a sample, so mapping there and back can end slightly off the
    // starting time.
    return trajectory.GetTimeByPos(CentralTrajectory()->GetPointAtTime(centralTime));
}

float TrajectoryController::TrajectoryToCentralTime(float time, const Trajectory& trajectory) {
    return CentralTrajectory()->GetTimeByPos(trajectory.GetPointAtTime(time));
}

}  // namespace Trajectories
