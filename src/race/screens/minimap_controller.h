/** @file minimap_controller.h The minimap: a small camera looking down on a line of the nearby
 * track. */
#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace Trajectories {
class Trajectory;
}
namespace engine {
class Camera;
class GameObject;
class LineRenderer;
}  // namespace engine

/// The race controller keeps its object active exactly while the race is at `Go`. A track tool
/// feeds `UpdateSegmented`; in a race the camera eases toward the last pose it was given.
class MinimapController : public engine::Component {
public:
    int pointsStep = 150;
    float timeDiffForward = 0.2f;
    float timeDiffBack = 0.2f;
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::GameObject> playerMarker;
    float cameraDump = 3;
    float clipPlainCoeff = 0.5f;
    float lookForwardOffset = 0;
    float moveBackwardOffset = 0;
    float sizeScale = 150;
    engine::Vector3 cameraPositionDesired;
    engine::Quaternion cameraRotationDesired;
    bool isFirstTime = true;
    std::vector<engine::Vector3> pointListTemp;

    /// Rebuilds the line from `playerTime` back and ahead within minTime..maxTime, stands the
    /// marker on it and sets the camera's desired pose; the first call snaps the camera there.
    void UpdateSegmented(const Trajectories::Trajectory* trajectory, float playerTime,
                         float minTime, float maxTime);
    /// The camera at its desired pose at once.
    void SetCameraImidiate();

protected:
    void Awake() override;
    void Update() override;
};
