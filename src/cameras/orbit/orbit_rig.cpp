/** @file orbit_rig.cpp Switching, input, smoothing, placement and the two routines of an orbit camera. */
#include "cameras/orbit/orbit_rig.h"

#include <algorithm>
#include <cmath>

#include "core/console.h"
#include "core/utils/math_utils.h"
#include "engine/angle_math.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/world_pose.h"

namespace {

namespace MathUtils = Utils::MathUtils;
using engine::Mathf::Lerp;
using engine::Mathf::LerpAngle;
using engine::Vector3;

// The look-at point slides along this axis, so offsetTarget acts along z whatever way the camera
// faces.
constexpr Vector3 kForward{0, 0, 1};
constexpr Vector3 kUp{0, 1, 0};

// A triangle wave of period 2: 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 and 2 gives 0 again. It
// needs t >= 0, as fmod keeps the sign and -0.5 would give -0.5; callers therefore wrap the angle
// first.
float PingPong(float t) { return 1 - std::abs(std::fmod(t, 2.0f) - 1); }
float CosEase(float t) { return MathUtils::LerpTimeToCosLerpTime(t); }
float FrameTime() { return engine::Time::DeltaTime(); }

}  // namespace

// The shown pose at the moment an animated switch begins. Every frame blends from this snapshot,
// not from the frame before, so the result does not depend on the frame rate.
struct OrbitRig::AnimationStart {
    float yaw, pitch, distance, offsetTarget, fov, nearPlane, farPlane;
    Vector3 offset, target;
};

// rotateDir is copied from the tuning once; a later change of rotateDirDefault shows only at the
// next switch.
OrbitRig::OrbitRig(engine::Component& owner, std::string cameraName, OrbitTuning tuning, OrbitVariant variant)
    : tuning(tuning), rotateDir(tuning.rotateDirDefault), owner_(owner), cameraName_(std::move(cameraName)),
      variant_(variant) {}

// Without a running engine the value passes through unchanged, and a screen of no height gives
// aspect 0 instead of a division by zero.
float OrbitRig::FitFov(float fov) {
    if (!engine::Engine::Exists()) return fov;
    const auto& device = engine::Engine::Current().device();
    const float aspect = device.screenHeight > 0 ? float(device.screenWidth) / float(device.screenHeight) : 0;
    return MathUtils::AdjustCameraFovToScreenRatio(fov, aspect);
}

// An empty name stays empty unless the variant maps it to "default"; a null one maps in either
// case.
std::string OrbitRig::Normalised(const std::optional<std::string>& name) const {
    if (!name || (variant_.emptyIsDefault && name->empty())) return "default";
    return GarageCameraConfig::Lower(*name);
}

// Callers dereference currentSettings straight afterwards, so both branches have to leave an item
// in it. The missing asset is reported once per rig, not at every switch.
void OrbitRig::Resolve(const std::string& name) {
    if (!asset && !warnedNoAsset_) {
        warnedNoAsset_ = true;
        Console::Warning("[" + cameraName_ + "] no settings asset: every setting is the defaults");
    }
    currentSettings = asset ? asset->Resolve(name) : GarageCameraConfigAsset{}.Resolve(name);
}

void OrbitRig::RotateToTypeId(const Vector3& newTarget, const std::optional<std::string>& settingsName, bool keepYAngle,
                              bool instant) {
    // Stored before the early returns, so an animation already under way heads for the new target
    // even when the setting stays the same. LateStep does not move target; only an instant switch
    // or the animation does.
    targetDesired = newTarget;
    holdAutorotateTimer = 0;
    // Compared before lower-casing, as the screens pass the name they asked for last time.
    if (keepYAngle && currentSettings && settingsName && currentSettings->name == *settingsName) return;
    Resolve(Normalised(settingsName));
    const GarageCameraConfigItem& s = *currentSettings;
    // The name differs but the view would not: nothing restarts. currentSettings has already been
    // replaced, so LateStep takes distance and speed from the new item.
    if (keepYAngle && fovDesired == FitFov(s.fov) && angleXDesired == s.angleXRestraint.Default && distanceDelta == 0 &&
        offsetTarget == s.lookAtOffset)
        return;
    if (!keepYAngle) angleYDesired = s.angleYRestraint.Default;
    rotateDir = tuning.rotateDirDefault;
    fovDesired = FitFov(s.fov);
    distanceDelta = 0;
    angleXDesired = s.angleXRestraint.Default;
    autoRotationSpeed = s.rotationAutoSpeed;
    nearClippingDesired = s.nearClippingPlane;
    farClippingDesired = s.farClippingPlane;
    if (!instant) {
        // Idle drift and an earlier switch both write the angles, so they must be gone before the
        // new animation takes its snapshot.
        owner_.StopAllRoutines();
        owner_.StartRoutine(RotateToTypeAnimation());
        return;
    }
    // With keepYAngle the desired yaw can still lie outside one turn from earlier drags; -30
    // becomes 330.
    if (variant_.instantWrapsYaw) angleYDesired = MathUtils::ClampAngle(angleYDesired);
    target = targetDesired;
    angleY = angleYDesired;
    angleX = angleXDesired;
    // Has to follow the assignment of angleY, because the distance depends on the shown yaw, not
    // on the desired one.
    distance = CalculateDistanceDesired(0);
    offset = {s.offset.x, s.offset.y, 0};
    offsetTarget = s.lookAtOffset;
    if (auto* camera = myCamera.Get()) {
        camera->fieldOfView = fovDesired;
        camera->nearClipPlane = nearClippingDesired;
        camera->farClipPlane = farClippingDesired;
    }
    CalculatePosition();
    // Also ends an animated switch still running, which would otherwise overwrite this pose in its
    // next frame.
    RestartIdle();
}

// Unlike the instant branch of RotateToTypeId, this neither stops routines nor restarts the idle
// drift, and it always takes the yaw from the setting.
void OrbitRig::ApplySettings(const std::optional<std::string>& settingsName) {
    Resolve(Normalised(settingsName));
    const GarageCameraConfigItem& s = *currentSettings;
    holdAutorotateTimer = 0;
    angleY = angleYDesired = s.angleYRestraint.Default;
    angleX = angleXDesired = s.angleXRestraint.Default;
    fovDesired = FitFov(s.fov);
    nearClippingDesired = s.nearClippingPlane;
    farClippingDesired = s.farClippingPlane;
    if (auto* camera = myCamera.Get()) {
        camera->fieldOfView = fovDesired;
        camera->nearClipPlane = s.nearClippingPlane;
        camera->farClipPlane = s.farClippingPlane;
    }
    rotateDir = tuning.rotateDirDefault;
    distanceDelta = 0;
    autoRotationSpeed = s.rotationAutoSpeed;
    distance = CalculateDistanceDesired(0);
    offset = {s.offset.x, s.offset.y, 0};
    offsetTarget = s.lookAtOffset;
    CalculatePosition();
}

// Only the angles come from the caller; field of view, clip planes and speed are those of the
// current setting, or of "default" when none was applied yet. Any pinch is undone, as
// distanceDelta returns to 0.
void OrbitRig::RotateToAngle(const Vector3& rotation) {
    if (!currentSettings) Resolve("default");
    const GarageCameraConfigItem& s = *currentSettings;
    angleYDesired = rotation.y;
    rotateDir = tuning.rotateDirDefault;
    fovDesired = FitFov(s.fov);
    angleXDesired = rotation.x;
    distanceDelta = 0;
    autoRotationSpeed = s.rotationAutoSpeed;
    nearClippingDesired = s.nearClippingPlane;
    farClippingDesired = s.farClippingPlane;
    owner_.StopAllRoutines();
    owner_.StartRoutine(RotateToTypeAnimation());
}

// A positive difference brings the camera nearer. Only distanceDelta changes here;
// SmoothParameters then moves the distance towards it. The clamp needs MinDelta <= MaxDelta.
void OrbitRig::PinchZoom(float deltaMagnitudeDiff) {
    if (!currentSettings) return;
    const DistanceRestraint& d = currentSettings->distanceRestraint;
    distanceDelta =
        std::clamp(distanceDelta - FrameTime() * deltaMagnitudeDiff * tuning.zoomUserRate, d.MinDelta, d.MaxDelta);
}

float OrbitRig::CalculateDistanceDesired(float delta) const {
    if (!currentSettings) return distance;
    const DistanceRestraint& d = currentSettings->distanceRestraint;
    // The weight is 0 at yaw 0 and 180, giving Default90, and 1 at yaw 90 and 270, giving
    // Default180. At 45 it is 0.5: with 4 and 6 the distance is 5, plus delta.
    return Lerp(d.Default90, d.Default180, PingPong(MathUtils::ClampAngle(angleY) / 90)) + delta;
}

// Moves the desired angles alone and asks no permission of the setting; the limits are applied
// later, in SmoothParameters.
void OrbitRig::RotateCamera(float deltaX, float deltaY) {
    angleYDesired += deltaX * tuning.widthUserRate;
    angleXDesired += deltaY * tuning.heightUserRate;
}

// One frame's worth of turning, whether or not the setting has autorotate on; LateStep makes that
// check for its own turning.
void OrbitRig::Autorotate() { angleYDesired += rotateDir * autoRotationSpeed * FrameTime(); }

// Idle while an animated switch runs, since that routine writes the same pose. Otherwise input and
// auto-rotation move the desired values first, SmoothParameters lets the shown ones follow, and
// CalculatePosition places the object last.
void OrbitRig::LateStep() {
    if (isBusy || !currentSettings) return;
    const GarageCameraConfigItem& s = *currentSettings;
    const float dt = FrameTime();
    offsetTarget = s.lookAtOffset;
    offset = {s.offset.x, s.offset.y, 0};
    // Stops on exactly 0, which the comparison with 0 further down relies on.
    if (holdAutorotateTimer > 0) holdAutorotateTimer = std::max(0.0f, holdAutorotateTimer - dt);
    if (variant_.userInput) UpdateInput();
    const float lag = std::abs(angleYDesired - angleY);
    // A touch the camera keeps up with restarts the wait, so auto-rotation speeds up again only
    // motionDelay seconds after the last such frame.
    if (isInput && lag < tuning.angleDiffToHoldAutorotate) holdAutorotateTimer = tuning.motionDelay;
    // Recomputed each frame, so a value set from outside does not last. With a nominal speed of 90
    // and a current one of 0 the rate is 30 a second; once the gap is under 45 the floor of 15
    // takes over.
    tuning.autoRotationSpeedDampening = std::max(15.0f, std::abs(s.rotationAutoSpeed - autoRotationSpeed) / 3);
    const float step = dt * tuning.autoRotationSpeedDampening;
    if (isInput) {
        // A fling that leaves the camera far behind keeps the nominal speed; a touch that
        // follows it closely brakes it.
        autoRotationSpeed = lag > tuning.angleDiffToHoldAutorotate ? s.rotationAutoSpeed
                                                                     : std::max(autoRotationSpeed - step, 0.0f);
    } else if (autoRotationSpeed > s.rotationAutoSpeed) {
        // Slowing down to the nominal speed does not wait for the timer; only speeding up does.
        autoRotationSpeed = std::max(autoRotationSpeed - step, s.rotationAutoSpeed);
    } else if (autoRotationSpeed < s.rotationAutoSpeed && holdAutorotateTimer == 0) {
        autoRotationSpeed = std::min(autoRotationSpeed + step, s.rotationAutoSpeed);
    }
    if (s.autorotate && !isInput) angleYDesired += rotateDir * autoRotationSpeed * dt;
    SmoothParameters();
    CalculatePosition();
}

void OrbitRig::UpdateInput() {
    // Cleared first, so that each early return below leaves no input reported from the previous
    // frame.
    isInput = false;
    // There is no immediate-mode interface to hold a control.
    const std::optional<engine::Touch> turning = touches_.Update();
    if (!turning || !currentSettings) return;
    const engine::Touch& first = *turning;
    const int count = engine::Input::TouchCount();
    isInput = true;
    const GarageCameraConfigItem& s = *currentSettings;
    float dx = 0, dy = 0;
    if (count == 1 && first.phase == engine::TouchPhase::Moved) {
        if (s.allowUserRotation) dx = first.deltaPosition.x;
        if (s.allowUserHeight) dy = -first.deltaPosition.y;
        // A mostly sideways drag leaves the pitch alone: (6, 4) turns by 6 only. The reverse does
        // not hold, so (3, 5) changes both yaw and pitch.
        if (std::abs(dx) > std::abs(dy)) dy = 0;
        // Follows the finger even where turning is not allowed.
        if (first.deltaPosition.x > 0) rotateDir = 1;
        else if (first.deltaPosition.x < 0) rotateDir = -1;
    }
    angleYDesired += tuning.widthUserRate * dx;
    angleXDesired += tuning.heightUserRate * dy;
    if (count == 2 && s.allowUserPinchZoom) {
        const float pinch = engine::Input::PinchDelta();
        // The factor scales the pinch down ahead of zoomUserRate: a pinch of 10 becomes 0.05,
        // which at a rate of 1000 and a frame of 0.02 s changes distanceDelta by 1.
        if (pinch != 0) PinchZoom(pinch * 0.005f);
    }
}

void OrbitRig::SmoothParameters() {
    const GarageCameraConfigItem& s = *currentSettings;
    const float dt = FrameTime();
    if (auto* camera = myCamera.Get()) {
        // The share of the gap closed this frame: 0.02 s at a dampening of 3 gives 0.06.
        const float t = dt * tuning.fovDampening;
        camera->fieldOfView = Lerp(camera->fieldOfView, fovDesired, t);
        if (variant_.smoothClipPlanes) {
            camera->nearClipPlane = Lerp(camera->nearClipPlane, nearClippingDesired, t);
            camera->farClipPlane = Lerp(camera->farClipPlane, farClippingDesired, t);
        }
    }
    const ValueRestraint& yaw = s.angleYRestraint;
    const float turn = dt * tuning.rotationDampening;
    if (s.FreeOrbit()) {
        // From 350 to 10 the shorter arc turns forward by 20, while the plain lerp turns back
        // through 340.
        angleY = variant_.shortestArcFreeOrbit ? LerpAngle(angleY, angleYDesired, turn) : Lerp(angleY, angleYDesired, turn);
        // Brought back only when both agree, so the shown yaw can leave 0..360 for a while.
        if (angleY < 0 && angleYDesired < 0) {
            // Both move by the same 360, so their gap and the visible motion stay as they were: -5
            // and -20 become 355 and 340.
            angleY += 360;
            angleYDesired += 360;
        } else if (angleY > 360 && angleYDesired > 360) {
            angleY -= 360;
            angleYDesired -= 360;
        }
    } else {
        // Min and Max are distances from Default, not absolute angles: Default 180 with Min 30 and
        // Max 40 allows 150 to 220.
        angleYDesired = MathUtils::LimitAngle(angleYDesired, yaw.Default - yaw.Min, yaw.Default + yaw.Max);
        angleY = MathUtils::ClampAngle(LerpAngle(angleY, angleYDesired, turn));
    }
    // Comes after the yaw step, since CalculateDistanceDesired reads the angleY just updated.
    distance = Lerp(distance, CalculateDistanceDesired(distanceDelta), dt * tuning.zoomDampening);
    // std::clamp is undefined when the upper bound is below the lower; the inner max collapses
    // such a range to Min.
    angleXDesired = std::clamp(angleXDesired, s.angleXRestraint.Min, std::max(s.angleXRestraint.Min, s.angleXRestraint.Max));
    // Smoothing starts from the pitch the object really has in the world, so a turn made by other
    // code is taken up. Euler angles may report -10 as 350, hence LerpAngle.
    const float pitchNow = engine::Rotation::EulerAngles(engine::WorldPose::Rotation(owner_.gameObject())).x;
    angleX = LerpAngle(pitchNow, angleXDesired, turn);
}

void OrbitRig::CalculatePosition() {
    engine::GameObject& object = owner_.gameObject();
    // e is 0 at yaw 0 and 1 at yaw 180, then falls back towards 360. For a positive offsetTarget
    // this shifts the look-at point to the side the camera stands on.
    const float e = CosEase(PingPong(MathUtils::ClampAngle(angleY) / 180));
    const engine::Quaternion r = engine::Rotation::Euler(angleX, angleY, 0);
    switch (variant_.placement) {
        case OrbitPlacement::Local:
        case OrbitPlacement::World: {
            const Vector3 lookAt = Lerp(target - kForward * offsetTarget, target + kForward * offsetTarget, e);
            // With target at the origin, both angles 0, offsetTarget 1 and distance 5, the look-at
            // point is at z = -1 and the camera at z = -6, looking along +z.
            const Vector3 position = lookAt - (r * kForward) * distance;
            if (variant_.placement == OrbitPlacement::Local) {
                object.transform().localRotation = r;
                object.transform().localPosition = position;
            } else {
                engine::WorldPose::SetRotation(object, r);
                engine::WorldPose::SetPosition(object, position);
            }
            // Read after the rotation is set, as it needs the new one. The offset then slides the
            // camera sideways and upwards without turning it, which shifts the subject on the
            // screen.
            const Vector3 right = engine::WorldPose::Rotation(object) * Vector3{1, 0, 0};
            engine::WorldPose::SetPosition(object,
                                           engine::WorldPose::Position(object) + right * offset.x + kUp * offset.y);
            break;
        }
        case OrbitPlacement::ParentOrigin: {
            // target plays no part in this placement; the look-at point lies about the parent's
            // own origin.
            const Vector3 lookAt = Lerp(kForward * -offsetTarget, kForward * offsetTarget, e);
            engine::GameObject* parent = object.parent();
            const engine::Quaternion parentRotation = parent ? engine::WorldPose::Rotation(*parent) : engine::Quaternion{};
            engine::WorldPose::SetRotation(object, engine::Rotation::Multiply(parentRotation, r));
            const Vector3 right = engine::WorldPose::Rotation(object) * Vector3{1, 0, 0};
            object.transform().localPosition = lookAt - (r * kForward) * distance + right * offset.x + kUp * offset.y;
            break;
        }
    }
}

void OrbitRig::Stop() {
    owner_.StopAllRoutines();
    // A stopped animation never reaches its own end, where the flag is cleared, and LateStep would
    // stay switched off.
    isBusy = false;
}

void OrbitRig::RestartIdle() {
    owner_.StopAllRoutines();
    isBusy = false;
    if (owner_.gameObject().activeInHierarchy()) owner_.StartRoutine(IdleAnimation());
}

// A setting with autorotate on never drifts, since both would move the desired yaw.
bool OrbitRig::IdleBlocked() const { return isInput || isBusy || (currentSettings && currentSettings->autorotate); }

// Writes only the desired angles, so the drift reaches the screen through the smoothing of
// LateStep. It runs until the owner's routines are stopped.
engine::Routine OrbitRig::IdleAnimation() {
    while (true) {
        while (IdleBlocked()) co_yield nullptr;
        // Each drift centres on the angles of the moment it became free.
        const float initialY = angleYDesired, initialX = angleXDesired;
        float startY = initialY, startX = initialX, endY = initialY, endX = initialX;
        float lastY = initialY, lastX = initialX;
        // Starting at the full time makes t = 1 in the first pass, so that pass picks the first
        // end point at once.
        float time = tuning.idleAnimationTime;
        while (!IdleBlocked()) {
            float t = tuning.idleAnimationTime > 0
                          ? std::clamp(time / tuning.idleAnimationTime, 0.0f, 1.0f)
                          : 1.0f;
            // A new leg starts when the old one is over or when other code, such as a drag call or
            // the wrap in SmoothParameters, changed the desired angles. Ends are drawn around the
            // initial angles, not the current ones, so the drift does not wander off: 180 with a
            // step of 2 stays within 178 to 182.
            if (t >= 1 || angleYDesired != lastY || angleXDesired != lastX) {
                time = 0;
                startY = angleYDesired;
                startX = angleXDesired;
                endY = initialY +
                       engine::Random::Range(-tuning.idleAnimationYStep, tuning.idleAnimationYStep);
                endX = initialX +
                       engine::Random::Range(-tuning.idleAnimationXStep, tuning.idleAnimationXStep);
                t = 0;
            }
            const float e = CosEase(t);
            // The written values are remembered to tell the drift's own changes from those of
            // others.
            angleYDesired = lastY = LerpAngle(startY, endY, e);
            angleXDesired = lastX = LerpAngle(startX, endX, e);
            time += FrameTime();
            co_yield nullptr;
        }
    }
}

// The desired values are read anew in each frame, so a target or angle changed during the switch
// moves its end point. angleY is set before the distance, which depends on it.
void OrbitRig::ApplyAnimationFrame(float e, const AnimationStart& start) {
    const GarageCameraConfigItem& s = *currentSettings;
    target = Lerp(start.target, targetDesired, e);
    angleY = LerpAngle(start.yaw, angleYDesired, e);
    angleX = LerpAngle(start.pitch, angleXDesired, e);
    distance = Lerp(start.distance, CalculateDistanceDesired(distanceDelta), e);
    offset = Lerp(start.offset, Vector3{s.offset.x, s.offset.y, 0}, e);
    offsetTarget = Lerp(start.offsetTarget, s.lookAtOffset, e);
    if (auto* camera = myCamera.Get()) {
        camera->fieldOfView = Lerp(start.fov, fovDesired, e);
        camera->nearClipPlane = Lerp(start.nearPlane, nearClippingDesired, e);
        camera->farClipPlane = Lerp(start.farPlane, farClippingDesired, e);
    }
    CalculatePosition();
}

engine::Routine OrbitRig::RotateToTypeAnimation() {
    // Keeps LateStep and the idle drift off the pose until RestartIdle clears it.
    isBusy = true;
    const engine::Camera* camera = myCamera.Get();
    const AnimationStart start{angleY,
                               angleX,
                               distance,
                               offsetTarget,
                               camera ? camera->fieldOfView : fovDesired,
                               camera ? camera->nearClipPlane : nearClippingDesired,
                               camera ? camera->farClipPlane : farClippingDesired,
                               offset,
                               target};
    const float duration = tuning.interpolationTime;
    if (variant_.countedAnimation) {
        float time = 0;
        // The end itself counts as a frame: with a duration of 0.6 and frames of 0.25 the applied
        // times are 0, 0.25, 0.5 and 0.6. A duration of 0 applies e = 1 straight away.
        while (time <= duration) {
            ApplyAnimationFrame(CosEase(duration > 0 ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f), start);
            co_yield nullptr;
            const float next = time + FrameTime();
            // The step that would pass the end stops on it, so the last applied frame has e = 1.
            time = time < duration && next > duration ? duration : next;
        }
    } else {
        // A duration of 0 skips the loop, and with it the division; the call after it still sets
        // the final pose.
        for (float elapsed = 0; elapsed < duration; elapsed += FrameTime()) {
            ApplyAnimationFrame(CosEase(elapsed / duration), start);
            co_yield nullptr;
        }
        ApplyAnimationFrame(1, start);
    }
    // Wrapped before RestartIdle, because the fresh drift centres on the desired angles.
    // RestartIdle comes last as it stops every routine of the owner, this one included.
    angleYDesired = MathUtils::ClampAngle(angleYDesired);
    angleY = MathUtils::ClampAngle(angleY);
    RestartIdle();
}
