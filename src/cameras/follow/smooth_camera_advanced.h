/** @file smooth_camera_advanced.h A follow camera with key-and-mouse distance, height and pan, obstacle avoidance and selectable smoothing. */
#pragma once

#include <vector>

#include "cameras/orbit/camera_control.h"
#include "core/utils/limited_float.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/vector3.h"

namespace engine {
class GameObject;
}

/// Keeps the wished camera position out of obstacles between the target and the camera: the
/// nearest box hit on the way (ignoring the objects it is told to) pulls it in front of the hit.
class CameraBumper {
public:
    /// How far in front of an obstacle the camera stops.
    float clearance = 0.2f;
    std::vector<engine::Handle<engine::GameObject>> ignored;

    void Ignore(engine::GameObject* object);
    void Unignore(engine::GameObject* object);
    /// The wished position, moved in front of the first obstacle from the target to it; `step`
    /// is the fraction of the way it moves there this frame.
    engine::Vector3 Adjust(engine::GameObject& target, engine::GameObject& camera, const engine::Vector3& wished, float step) const;

private:
    bool IsIgnored(engine::GameObject* object) const;
};

/// Follows its target from (pan x, height, −distance) in the target's frame and looks at the
/// target's point `lookAtOffset` shifted by the pans. Keys and mouse move the values within
/// their limits through `controls`. Nothing in the game places one.
class SmoothCameraAdvanced : public engine::Component {
public:
    enum class MovementType { Instant = 0, LinearInterpolation = 1, SphericalLinearInterpolation = 2 };

    CameraBumper bumper;
    std::vector<CameraControl> controls;
    engine::Vector3 lookAtOffset;
    engine::Vector3 runtimeOffset;
    MovementType rotationType = MovementType::SphericalLinearInterpolation;
    MovementType translationType = MovementType::SphericalLinearInterpolation;
    LimitedFloat distance{3, 1, 10};
    LimitedFloat height{1, 1, 5};
    LimitedFloat panX{0, -1, 1};
    LimitedFloat panY{0, 0, 2};
    float damping = 5;
    float rotationDamping = 10;

    /// The scene's instance; without one, a new one on the main camera's object (none without a
    /// main camera).
    static SmoothCameraAdvanced* Instance();
    static void Target(engine::GameObject* target);
    static engine::GameObject* Target();
    engine::GameObject* target() const { return target_.Get(); }
    engine::GameObject& CameraTransform();
    /// Reads (pan x, pan y, 0); writing sets pan x.
    engine::Vector3 RuntimeOffset() const { return {panX.Current(), panY.Current(), 0}; }
    void SetRuntimeOffset(const engine::Vector3& offset) { panX.SetCurrent(offset.x); }

    void SetTarget(engine::GameObject* target);
    /// Target, and framing from the height of its mesh's bounds when it has one.
    void FocusOn(engine::GameObject* target);
    void ResetPosition();
    /// Appends the scroll-wheel and arrow-key controls.
    void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    /// The height of the target's mesh bounds; 0 without a mesh.
    float TargetHeight() const;
    engine::Handle<engine::GameObject> target_;
    bool cameraIgnored_ = false;
};
