/** @file race_camera_module.h Base of the race camera's modules: one way of placing the camera. */
#pragma once

#include <memory>

#include "engine/quaternion.h"
#include "engine/routine.h"
#include "engine/vector3.h"

class RaceCamera;
class CarControl;
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

/// A module computes a pose; the camera shows the current module's pose once a frame. The
/// overriding `Start` does nothing when already active, `Stop` nothing when inactive.
class RaceCameraModule {
public:
    explicit RaceCameraModule(RaceCamera& camera);
    virtual ~RaceCameraModule() = default;
    RaceCameraModule(const RaceCameraModule&) = delete;
    RaceCameraModule& operator=(const RaceCameraModule&) = delete;

    const engine::Vector3& Position() const { return position; }
    const engine::Quaternion& Rotation() const { return rotation; }
    float Fov() const { return fov; }
    bool IsActive() const { return isActive; }

    /// Once a frame, after the frame's other work, while the module is current.
    virtual void LateStep() {}
    virtual void Start() { isActive = true; }
    virtual void Stop() { isActive = false; }
    /// The camera object goes.
    virtual void Destroy() {}
    /// The camera stopped every routine on its object.
    virtual void RoutinesStopped() {}

    /// Takes the camera object's present pose and field of view.
    void AdoptParameters();
    /// A routine step that ends on the first frame the module is no longer active.
    std::unique_ptr<engine::Wait> Wait() const;

protected:
    RaceCamera& raceCamera;
    engine::GameObject& transform;
    engine::Camera* camera;
    engine::Vector3 position;
    engine::Quaternion rotation;
    float fov = 30;
    bool isActive = false;

    /// The camera's followed car; none before the race sets it.
    CarControl* Target() const;
};
