/** @file smooth_camera_advanced.cpp The adjustable follow camera's controls, bumper and smoothing. */
#include "cameras/follow/smooth_camera_advanced.h"

#include <algorithm>

#include "engine/angle_math.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/world_pose.h"

namespace {

// Moves a camera after its target: LateUpdate adds the controls' values to the limited height,
// distance and pans, turns these into a point in the target's frame, lets the bumper shorten the
// way there, then moves and turns the camera by the chosen kinds of movement. Instance and the
// static Target calls work through one shared handle, which Awake fills if it is empty and
// OnDestroy clears if it names this component. The bumper must ignore both the camera and the
// current target, so CameraTransform adds the first and SetTarget swaps the second.
engine::Handle<SmoothCameraAdvanced> instance;

// Treats both points as vectors from the origin. From (0, 0, 2) to (4, 0, 0) at 0.5 the result
// points 45 degrees between them with length 3, whereas a plain lerp would give (2, 0, 1).
engine::Vector3 Slerp(const engine::Vector3& from, const engine::Vector3& to, float t) {
    const float a = from.Magnitude(), b = to.Magnitude();
    // A zero vector has no direction to look along, so this case falls back to the straight line.
    if (a == 0 || b == 0) return engine::Mathf::Lerp(from, to, t);
    // Direction by the shorter arc, length by a plain lerp.
    const engine::Quaternion fromLook = engine::Rotation::LookRotation(from);
    const engine::Quaternion toLook = engine::Rotation::LookRotation(to);
    const engine::Vector3 direction = engine::Rotation::Slerp(fromLook, toLook, t) * engine::Vector3{0, 0, 1};
    return direction * engine::Mathf::Lerp(a, b, t);
}

}  // namespace

// --- the bumper -----------------------------------------------------------------------------------

void CameraBumper::Ignore(engine::GameObject* object) {
    // An object below a listed parent is not added either, because IsIgnored also searches the
    // ancestors.
    if (object && !IsIgnored(object)) ignored.push_back(object->GetHandle());
}

void CameraBumper::Unignore(engine::GameObject* object) {
    // Empty handles are dropped in the same pass, so a call with null still tidies the list.
    std::erase_if(ignored, [object](const auto& handle) { return !handle || handle.Get() == object; });
}

// Walks up the parents, so a collider on a child of the target or camera counts as ignored too.
bool CameraBumper::IsIgnored(engine::GameObject* object) const {
    for (engine::GameObject* at = object; at; at = at->parent())
        for (const auto& handle : ignored)
            if (handle.Get() == at) return true;
    return false;
}

engine::Vector3 CameraBumper::Adjust(engine::GameObject& target, engine::GameObject&, const engine::Vector3& wished,
                                     float) const {
    if (!engine::Engine::Exists()) return wished;
    engine::Vector3 from = engine::WorldPose::Position(target);
    const engine::Vector3 way = wished - from;
    const float length = way.Magnitude();
    if (length == 0) return wished;
    const engine::Vector3 direction = way * (1 / length);
    // `from` moves to each ignored hit while `travelled` keeps the sum from the target, so the
    // ray's remaining length shrinks. The limit of eight tries also ends the loop when hits at
    // distance 0 make no progress.
    float travelled = 0;
    // An ignored box is passed through: the next cast starts inside it, which it does not hit.
    for (int tries = 0; tries < 8 && travelled < length; ++tries) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(from, direction, hit, length - travelled, engine::Physics::kAllLayers, false)) break;
        if (!hit.collider || !IsIgnored(&hit.collider->gameObject())) {
            // An ignored box at 1 and an obstacle 2 beyond it stop the camera at 1 + 2 - 0.2 = 2.8
            // from the target. An obstacle nearer than the clearance gives 0, which keeps the
            // camera from ending up on the target's other side.
            const float stop = std::max(0.0f, travelled + hit.distance - clearance);
            return engine::WorldPose::Position(target) + direction * stop;
        }
        travelled += hit.distance;
        from = hit.point;
    }
    return wished;
}

// --- the camera -----------------------------------------------------------------------------------

SmoothCameraAdvanced* SmoothCameraAdvanced::Instance() {
    if (SmoothCameraAdvanced* found = instance.Get()) return found;
    if (!engine::Engine::Exists()) return nullptr;
    for (SmoothCameraAdvanced* camera : engine::Engine::Current().FindObjectsOfType<SmoothCameraAdvanced>()) {
        instance = camera->GetHandle<SmoothCameraAdvanced>();
        return camera;
    }
    // The shared handle is not set on this path; the new component's Awake does that.
    for (engine::Camera* lens : engine::Engine::Current().FindObjectsOfType<engine::Camera>()) {
        engine::GameObject& object = lens->gameObject();
        if (object.name() == "Main Camera" || object.tag() == "MainCamera")
            return &object.AddComponent<SmoothCameraAdvanced>();
    }
    return nullptr;
}

void SmoothCameraAdvanced::Target(engine::GameObject* target) {
    if (SmoothCameraAdvanced* camera = Instance()) camera->SetTarget(target);
}

engine::GameObject* SmoothCameraAdvanced::Target() {
    SmoothCameraAdvanced* camera = Instance();
    return camera ? camera->target() : nullptr;
}

// The flag limits the ignore entry to the first call, so LateUpdate can call this every frame.
engine::GameObject& SmoothCameraAdvanced::CameraTransform() {
    if (!cameraIgnored_) {
        bumper.Ignore(&gameObject());
        cameraIgnored_ = true;
    }
    return gameObject();
}

void SmoothCameraAdvanced::SetTarget(engine::GameObject* target) {
    // The old target must leave the list before `target_` is overwritten, or its entry could no
    // longer be found.
    bumper.Unignore(target_.Get());
    target_ = target ? target->GetHandle() : engine::Handle<engine::GameObject>();
    bumper.Ignore(target);
}

float SmoothCameraAdvanced::TargetHeight() const {
    engine::GameObject* target = target_.Get();
    const auto* renderer = target ? target->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer || !renderer->mesh) return 0;
    const engine::Bounds bounds = renderer->mesh->bounds();
    return bounds.max.y - bounds.min.y;
}

void SmoothCameraAdvanced::FocusOn(engine::GameObject* target) {
    SetTarget(target);
    // A target without a renderer is still followed, with the framing left as it was. A mesh 1.4
    // high gives a look-at offset of 1.4, height 1.9 and distance 2.4.
    if (!target || !target->GetComponent<engine::MeshRenderer>()) return;
    const float h = TargetHeight();
    lookAtOffset = {0, h, 0};
    height.SetCurrent(h + 0.5f);
    distance.SetCurrent(h + 1);
    panY.SetCurrent(0);
    panX.SetCurrent(0);
}

// Height, distance and the vertical pan keep their current values.
void SmoothCameraAdvanced::ResetPosition() {
    lookAtOffset = {0, TargetHeight(), 0};
    panX.SetCurrent(0);
}

void SmoothCameraAdvanced::Reset() {
    using Target = CameraControl::TargetEnum;
    using Mouse = CameraControl::MouseCodeEnum;
    // The wheel drives three values at once: for the same movement, distance changes twice as much
    // as height and four times as much as panY.
    controls.emplace_back(Target::Distance, Mouse::ScrollWheel, 2.0f);
    controls.emplace_back(Target::Height, Mouse::ScrollWheel, 1.0f);
    controls.emplace_back(Target::PanY, Mouse::ScrollWheel, 0.5f);
    controls.emplace_back(Target::PanX, engine::KeyCode::LeftArrow, -1.0f);
    controls.emplace_back(Target::PanX, engine::KeyCode::RightArrow, 1.0f);
}

void SmoothCameraAdvanced::Awake() {
    if (!instance) instance = GetHandle<SmoothCameraAdvanced>();
    CameraTransform();
    // A target assigned before Awake gets its framing here.
    if (target_) FocusOn(target_.Get());
}

void SmoothCameraAdvanced::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void SmoothCameraAdvanced::LateUpdate() {
    const float dt = engine::Time::DeltaTime();
    // Runs before the target check, so the values follow the input even while there is nothing to
    // follow.
    for (const CameraControl& control : controls) {
        const float value = control.Value();
        if (value == 0) continue;
        switch (control.target) {
            case CameraControl::TargetEnum::Height: height.SetCurrent(height.Current() + value); break;
            case CameraControl::TargetEnum::Distance: distance.SetCurrent(distance.Current() + value); break;
            case CameraControl::TargetEnum::PanX: panX.SetCurrent(panX.Current() + value); break;
            case CameraControl::TargetEnum::PanY: panY.SetCurrent(panY.Current() + value); break;
            case CameraControl::TargetEnum::Pivot: break;
        }
    }
    engine::GameObject* target = target_.Get();
    if (!target) return;
    engine::GameObject& self = CameraTransform();
    const engine::Vector3 here = engine::WorldPose::Position(self);
    // Forward is +z, so the negated distance puts the camera behind: height 1 and distance 3 give
    // (0, 1, -3) in the target's frame.
    engine::Vector3 wished = engine::WorldPose::TransformPoint(*target, {panX.Current(), height.Current(), -distance.Current()});
    if (wished == here) return;
    wished = bumper.Adjust(*target, self, wished, dt * damping);
    switch (translationType) {
        case MovementType::Instant: engine::WorldPose::SetPosition(self, wished); break;
        case MovementType::LinearInterpolation:
            // With damping 5, a frame of 0.02 s covers 0.1 of the remaining way, so the camera
            // slows as it gets close.
            engine::WorldPose::SetPosition(self, engine::Mathf::Lerp(here, wished, dt * damping));
            break;
        case MovementType::SphericalLinearInterpolation:
            engine::WorldPose::SetPosition(self, Slerp(here, wished, dt * damping));
            break;
    }
    // panX shifts the camera and this point alike, so a sideways pan slides the view instead of
    // turning it.
    const engine::Vector3 lookAt =
        engine::WorldPose::TransformPoint(*target, lookAtOffset + engine::Vector3{panX.Current(), panY.Current(), 0});
    // The target's own up axis makes the camera roll with it on slopes.
    const engine::Vector3 up = engine::WorldPose::Rotation(*target) * engine::Vector3{0, 1, 0};
    // Reads the position again because the camera has just moved.
    const engine::Quaternion wishedRotation = engine::Rotation::LookRotation(lookAt - engine::WorldPose::Position(self), up);
    if (rotationType == MovementType::Instant) {
        engine::WorldPose::SetRotation(self, wishedRotation);
    } else {
        // Both interpolating kinds turn by the shorter arc.
        engine::WorldPose::SetRotation(self, engine::Rotation::Slerp(engine::WorldPose::Rotation(self), wishedRotation,
                                                                     dt * rotationDamping));
    }
}
