/** @file camera_path_manager.h Plays a recorded camera sequence relative to its own scene object. */
#pragma once

#include <memory>

#include "cameras/paths/camera_path_data_asset.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/handle.h"

/// Stopped until `PlayPath` or `ResumePath`; paused keeps the sample and the time. A sample whose
/// path is missing places nothing.
class CameraPathManager : public engine::Component {
public:
    std::shared_ptr<CameraPathDataAsset> data;
    engine::Handle<engine::Camera> currentCamera;
    bool isLoop = false;

    bool IsPaused() const { return isPaused_; }
    bool IsPlaying() const { return isPlaying_; }
    float CurrentTime() const { return currentTime_; }
    /// Null when none is current.
    CameraPathSample* CurrentSample() const;
    PathData* CurrentCameraPathData() const { return cameraPath_; }
    PathData* CurrentTargetPathData() const { return targetPath_; }

    /// The samples' durations and the paths' lengths; time 0.
    virtual void Init();
    /// The sum of the samples' durations; 0 without an asset or samples.
    float Duration() const;
    /// Places the camera at that many seconds into the whole sequence and pauses.
    virtual void SetTimeAndPause(float _time);
    virtual void PlayPath();
    virtual void StopPath();
    virtual void PausePath();
    virtual void ResumePath();

protected:
    void Awake() override;
    void LateUpdate() override;
    /// Advances the time by a frame and places the camera.
    void Step(float frameTime);
    void Place();

private:
    void Select(int index);
    bool isPaused_ = false;
    bool isPlaying_ = false;
    float currentTime_ = 0;
    int current_ = -1;
    PathData* cameraPath_ = nullptr;
    PathData* targetPath_ = nullptr;
};
