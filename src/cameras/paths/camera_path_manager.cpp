/** @file camera_path_manager.cpp Stepping through the samples and placing the camera. */
#include "cameras/paths/camera_path_manager.h"

#include <algorithm>

#include "core/console.h"
#include "engine/game_object.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/world_pose.h"

// Plays the samples of a sequence one after another and turns the current time into a camera pose.
// Select sets the sample index together with the two path pointers, Step advances the time and
// moves on to the next sample, and Place reads the curves and writes the camera. The path pointers
// come from the asset's own paths, so Select has to run again after the asset or its list of paths
// changes.
CameraPathSample* CameraPathManager::CurrentSample() const {
    if (!data || current_ < 0 || current_ >= static_cast<int>(data->samples.size())) return nullptr;
    return &data->samples[static_cast<std::size_t>(current_)];
}

void CameraPathManager::Awake() { Init(); }

// Recalculates durations and lengths that were already computed, so it is the call to make after
// curves or segments change. The selected sample and the play flags stay as they are.
void CameraPathManager::Init() {
    if (data) {
        for (CameraPathSample& sample : data->samples) sample.CalculateDuration();
        for (PathData& path : data->paths) path.CalculateDistance();
    }
    currentTime_ = 0;
}

float CameraPathManager::Duration() const {
    if (!data) return 0;
    float total = 0;
    for (CameraPathSample& sample : data->samples) total += sample.Duration();
    return total;
}

// An index outside the samples, such as -1, leaves both path pointers null and Place then does
// nothing. The time is left alone, so callers set it themselves.
void CameraPathManager::Select(int index) {
    current_ = index;
    cameraPath_ = targetPath_ = nullptr;
    if (CameraPathSample* sample = CurrentSample()) {
        cameraPath_ = data->Find(sample->cameraPathId);
        targetPath_ = data->Find(sample->targetPathId);
    }
}

void CameraPathManager::PlayPath() {
    isPaused_ = false;
    isPlaying_ = true;
    currentTime_ = 0;
    Select(data && !data->samples.empty() ? 0 : -1);
}

void CameraPathManager::StopPath() {
    isPaused_ = false;
    isPlaying_ = false;
    currentTime_ = 0;
    Select(-1);
}

void CameraPathManager::PausePath() {
    isPaused_ = true;
    isPlaying_ = false;
}

void CameraPathManager::ResumePath() {
    isPaused_ = false;
    isPlaying_ = true;
    // A paused sequence still has its sample and goes on from the kept time. After StopPath, which
    // clears the selection, it starts at the first sample as PlayPath does.
    if (!CurrentSample()) {
        currentTime_ = 0;
        Select(data && !data->samples.empty() ? 0 : -1);
    }
}

void CameraPathManager::SetTimeAndPause(float _time) {
    const float time = std::clamp(_time, 0.0f, Duration());
    float accumulated = 0;
    bool found = false;
    if (data)
        for (std::size_t i = 0; i < data->samples.size(); ++i) {
            const float length = data->samples[i].Duration();
            // With samples of 2 s and 3 s, time 4 passes the first (4 < 2 fails) and falls in the
            // second (4 < 5), at 4 - 2 = 2 s into it. The strict comparison gives time 2 to the
            // second sample at 0 and never picks a sample of no length.
            if (time < accumulated + length) {
                Select(static_cast<int>(i));
                currentTime_ = time - accumulated;
                found = true;
                break;
            }
            accumulated += length;
        }
    if (!found && !CurrentSample()) {
        Console::Warning("[CameraPathManager] " + gameObject().name() + ": no sample at " + std::to_string(_time) +
                         " s and none current, the camera stays");
    } else {
        Place();
    }
    PausePath();
}

void CameraPathManager::LateUpdate() {
    if (isPlaying_ && !isPaused_) Step(engine::Time::DeltaTime());
}

void CameraPathManager::Step(float frameTime) {
    // A missing path does not stop the clock: Place skips the frame, and the time still runs on to
    // the next sample.
    if (!currentCamera || !data || data->samples.empty() || !CurrentSample()) return;
    currentTime_ += frameTime;
    if (currentTime_ > CurrentSample()->Duration()) {
        int next = current_ + 1;
        if (next >= static_cast<int>(data->samples.size())) {
            if (!isLoop) {
                StopPath();
                return;
            }
            next = 0;
        }
        Select(next);
        // Time beyond the sample's end is dropped, and one step moves on by one sample at most.
        currentTime_ = 0;
    }
    Place();
}

void CameraPathManager::Place() {
    engine::Camera* camera = currentCamera.Get();
    CameraPathSample* sample = CurrentSample();
    if (!camera || !sample || !cameraPath_ || !targetPath_) return;
    const float c = sample->cameraTimeCurve.Evaluate(currentTime_);
    const float g = sample->targetTimeCurve.Evaluate(currentTime_);
    const float f = sample->fovCurve.Evaluate(currentTime_);
    const float z = sample->zAngleCurve.Evaluate(currentTime_);
    engine::GameObject& frame = gameObject();
    const engine::Quaternion r = engine::WorldPose::Rotation(frame);
    const engine::Vector3 o = engine::WorldPose::Position(frame);
    // Path points are local to this object, so its world rotation and position carry them into the
    // scene; its scale is not applied.
    const engine::Vector3 position = r * cameraPath_->GetPointAtTime(c) + o;
    const engine::Vector3 target = r * targetPath_->GetPointAtTime(g) + o;
    camera->fieldOfView = f;
    engine::GameObject& object = camera->gameObject();
    engine::WorldPose::SetPosition(object, position);
    engine::WorldPose::SetRotation(
        object, engine::Quaternion::Product(engine::Rotation::LookRotation(target - position), engine::Quaternion::Euler(0, 0, z)));
}
