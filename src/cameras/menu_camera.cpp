/** @file menu_camera.cpp The menu camera's orbit, auto-rotation, idle sequence and fades. */
#include "cameras/menu_camera.h"

#include <algorithm>
#include <cmath>

#include "cameras/orbit/orbit_rig.h"
#include "cameras/paths/main_menu_camera_path_event.h"
#include "core/event_manager.h"
#include "core/utils/math_utils.h"
#include "engine/angle_math.h"
#include "engine/input.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/world_pose.h"

namespace {

namespace MathUtils = Utils::MathUtils;
using engine::Mathf::Lerp;
using engine::Mathf::LerpAngle;
using engine::Vector3;

// Orbits a target and gives the picture to a camera path after a wait without touches. LateUpdate
// reads the touches, runs the idle timers and starts the routines that switch over and back; while
// the path is not showing, it eases angles and distance toward their desired values and then
// places the camera. `isSequence` tells who owns the picture, and `isBusy`, set when LateUpdate
// starts a switch, holds back further ones until it is cleared.
constexpr Vector3 kForward{0, 0, 1};
constexpr Vector3 kUp{0, 1, 0};

// A triangle wave for t from 0 up: 0 gives 0, 1 gives 1, 1.5 gives 0.5 and 2 is back at 0.
float PingPong(float t) { return 1 - std::abs(std::fmod(t, 2.0f) - 1); }
float FrameTime() { return engine::Time::DeltaTime(); }

void Announce(CameraPathPhase phase) {
    MainMenuCameraPathEvent e(phase);
    EventManager::DispatchEvent(e);
}

}  // namespace

void MenuCamera::Awake() {
    Singleton<MenuCamera>::Awake();
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) myCamera = camera->GetHandle<engine::Camera>();
    if (!asset) asset = GarageCameraConfig::LoadBuiltIn(kSettingsPath);
    // Without an asset, a default-constructed one supplies the settings, so `currentSettings` is
    // filled either way.
    currentSettings = asset ? asset->Resolve("default") : GarageCameraConfigAsset{}.Resolve("default");
    // The pinch in UpdateInput needs two touches reported at once.
    engine::Input::SetMultiTouchEnabled(true);
}

void MenuCamera::SetTarget(engine::GameObject* transform) {
    target = transform ? transform->GetHandle() : engine::Handle<engine::GameObject>{};
    ApplySettings(true);
    // A half-done switch is dropped before the flag is cleared; if the path was showing, a new
    // EndSequence brings the orbit back.
    if (isBusy) StopAllRoutines();
    isBusy = false;
    if (isSequence) StartRoutine(EndSequence());
}

void MenuCamera::ApplySettings(bool keepYAngle) {
    const GarageCameraConfigItem& s = currentSettings;
    allowSequence = true;
    holdAutorotateTimer = autorotateDelay;
    holdSequenceTimer = sequenceDelay;
    if (auto* camera = myCamera.Get()) {
        camera->fieldOfView = OrbitRig::FitFov(s.fov);
        camera->nearClipPlane = s.nearClippingPlane;
        camera->farClipPlane = s.farClippingPlane;
    }
    offset = s.offset;
    offsetTarget = s.lookAtOffset;
    // Current and desired angles are set together, so the view jumps to the defaults instead of
    // easing there.
    if (!keepYAngle) angleYDesired = angleY = s.angleYRestraint.Default;
    angleXDesired = angleX = s.angleXRestraint.Default;
    // Must follow the yaw, since the distance is computed from `angleY`.
    distance = CalculateDistanceDesired(distanceDelta);
    CalculatePosition();
}

void MenuCamera::AllowSequenceSwitch(bool value) {
    // A repeated value leaves a running switch undisturbed.
    if (value == allowSequence) return;
    allowSequence = value;
    if (isBusy) StopAllRoutines();
    isBusy = false;
    if (isSequence) StartRoutine(EndSequence());
}

float MenuCamera::SplashAlpha() const {
    engine::GameObject* object = splash.Get();
    if (!object) return 0;
    if (auto* image = object->GetComponent<engine::ui::Image>()) return image->color.a;
    if (auto* group = object->GetComponent<engine::ui::CanvasGroup>()) return group->alpha;
    return 0;
}

void MenuCamera::SetSplashAlpha(float alpha) {
    engine::GameObject* object = splash.Get();
    if (!object) return;
    if (auto* image = object->GetComponent<engine::ui::Image>()) image->color.a = alpha;
    else if (auto* group = object->GetComponent<engine::ui::CanvasGroup>()) group->alpha = alpha;
}

engine::Routine MenuCamera::Fade(float to) {
    if (!splash) co_return;
    splash->SetActive(true);
    // The splash is tested again after each yield because it may be gone by the next frame.
    while (splash && SplashAlpha() != to) {
        const float now = SplashAlpha();
        const float step = FrameTime() * kFadeSpeed;
        // min and max land exactly on `to`, which the loop's comparison needs in order to end. At
        // 0.02 s a frame the step is 0.2, about five frames for a full fade.
        SetSplashAlpha(now < to ? std::min(to, now + step) : std::max(to, now - step));
        co_yield nullptr;
    }
    if (to == 0 && splash) splash->SetActive(false);
}

engine::Routine MenuCamera::StartSequence() {
    if (splash) co_yield Fade(1);
    // Set only once the splash is opaque, so the orbit keeps moving during the fade-in and the
    // change of owner is covered.
    isSequence = true;
    Announce(CameraPathPhase::Resume);
    if (splash) co_yield Fade(0);
    isBusy = false;
}

engine::Routine MenuCamera::EndSequence() {
    if (splash) co_yield Fade(1);
    Announce(CameraPathPhase::Pause);
    // The orbit is restored with its default yaw behind the splash, before clearing `isSequence`
    // lets LateUpdate place the camera again.
    ApplySettings(false);
    isSequence = false;
    if (splash) co_yield Fade(0);
    isBusy = false;
}

void MenuCamera::OnDisable() {
    // Stopped routines never reach their last lines, so the flags, the path's pause and the splash
    // are settled by hand below.
    StopAllRoutines();
    isBusy = false;
    if (isSequence) {
        Announce(CameraPathPhase::Pause);
        isSequence = false;
    }
    holdAutorotateTimer = autorotateDelay;
    holdSequenceTimer = sequenceDelay;
    if (auto* object = splash.Get()) object->SetActive(false);
}

void MenuCamera::PinchZoom(float d) {
    const DistanceRestraint& r = currentSettings.distanceRestraint;
    // A positive `d` brings the camera closer. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp requires.
    distanceDelta = std::clamp(distanceDelta - FrameTime() * d * zoomUserRate, r.MinDelta, std::max(r.MinDelta, r.MaxDelta));
}

float MenuCamera::CalculateDistanceDesired(float delta) const {
    const DistanceRestraint& d = currentSettings.distanceRestraint;
    // Yaw 0 and 180 give Default90, yaw 90 gives Default180 and 45 the middle of the two; the
    // pinch offset is added on top.
    return Lerp(d.Default90, d.Default180, PingPong(MathUtils::ClampAngle(angleY) / 90)) + delta;
}

void MenuCamera::RotateCamera(float dx, float dy) {
    angleXDesired += dy;
    angleYDesired += dx;
}

void MenuCamera::Autorotate() { angleYDesired += autoRotationSpeed * FrameTime(); }

bool MenuCamera::UpdateInput() {
    const std::optional<engine::Touch> turning = touches_.Update();
    if (!turning) return false;
    const engine::Touch& first = *turning;
    const int count = engine::Input::TouchCount();
    const GarageCameraConfigItem& s = currentSettings;
    if (count == 1 && first.phase == engine::TouchPhase::Moved) {
        float dx = s.allowUserRotation ? first.deltaPosition.x : 0;
        float dy = s.allowUserHeight ? -first.deltaPosition.y : 0;
        // Only the stronger direction of a drag counts, so a mostly sideways swipe does not tilt
        // the view.
        if (std::abs(dx) > std::abs(dy)) dy = 0;
        angleYDesired += dx;
        angleXDesired += dy;
    }
    if (count == 2 && s.allowUserPinchZoom) {
        const float pinch = engine::Input::PinchDelta();
        // At the default zoom rate and 0.02 s a frame, a pinch of 100 becomes 0.5 and changes the
        // distance offset by 1.
        if (pinch != 0) PinchZoom(pinch * 0.005f);
    }
    // A finger resting still also counts as a touch and so restarts the idle timers.
    return true;
}

void MenuCamera::SmoothParameters() {
    const float dt = FrameTime();
    // Both angles shift together, so their difference, and with it the easing, is unchanged: -10
    // and -30 become 350 and 330. Shifting just one would send the camera round a full turn.
    if (angleY < 0 && angleYDesired < 0) {
        angleY += 360;
        angleYDesired += 360;
    } else if (angleY > 360 && angleYDesired > 360) {
        angleY -= 360;
        angleYDesired -= 360;
    }
    angleY = Lerp(angleY, angleYDesired, dt * rotationDampening);
    distance = Lerp(distance, CalculateDistanceDesired(distanceDelta), dt * zoomDampening);
    const ValueRestraint& pitch = currentSettings.angleXRestraint;
    // Drags add to the desired pitch without a limit, so it is bounded here before the easing uses
    // it.
    angleXDesired = std::clamp(angleXDesired, pitch.Min, std::max(pitch.Min, pitch.Max));
    angleX = LerpAngle(angleX, angleXDesired, dt * rotationDampening);
}

void MenuCamera::CalculatePosition() {
    engine::GameObject* around = target.Get();
    if (!around) return;
    // In the target's frame: its position and rotation carry the orbit wherever the car drives.
    const Vector3 centre = engine::WorldPose::Position(*around);
    const engine::Quaternion frame = engine::WorldPose::Rotation(*around);
    const Vector3 forward = frame * kForward;
    // Slides the looked-at point along the target's forward axis, from behind its centre at yaw 0
    // to ahead of it at 180.
    const float e = MathUtils::LerpTimeToCosLerpTime(PingPong(MathUtils::ClampAngle(angleY) / 180));
    const Vector3 lookAt = Lerp(centre - forward * offsetTarget, centre + forward * offsetTarget, e);
    const engine::Quaternion r = engine::Quaternion::Product(frame, engine::Rotation::Euler(angleX, angleY, 0));
    engine::GameObject& object = gameObject();
    engine::WorldPose::SetRotation(object, r);
    const Vector3 right = r * Vector3{1, 0, 0};
    // Backs off from the looked-at point along the view. The sideways offset follows the camera's
    // right, the vertical one the world's up.
    engine::WorldPose::SetPosition(object, lookAt - (r * kForward) * distance + right * offset.x + kUp * offset.y);
}

void MenuCamera::LateUpdate() {
    if (!target) return;
    const float dt = FrameTime();
    const bool touched = UpdateInput();
    // While switching is not allowed the timer stays full, so the whole delay has to pass after it
    // is allowed again.
    if (touched || !allowSequence) holdSequenceTimer = sequenceDelay;
    else holdSequenceTimer = std::max(0.0f, holdSequenceTimer - dt);
    if (!isBusy) {
        if (touched && isSequence) {
            isBusy = true;
            StartRoutine(EndSequence());
        } else if (!touched && holdSequenceTimer == 0 && !isSequence) {
            isBusy = true;
            StartRoutine(StartSequence());
        }
    }
    const GarageCameraConfigItem& s = currentSettings;
    if (s.autorotate) {
        holdAutorotateTimer = std::max(0.0f, holdAutorotateTimer - dt);
        // Auto-rotation restarts from standstill after a touch or the path, and only when its
        // delay has run out.
        if (touched || isSequence) {
            autoRotationSpeed = 0;
            holdAutorotateTimer = autorotateDelay;
        } else if (holdAutorotateTimer == 0) {
            // The speed climbs by 0.1 in a 0.02 s frame at the default dampening, and min or max
            // stops it exactly at the set speed.
            const float step = dt * autoRotationSpeedDampening;
            autoRotationSpeed = autoRotationSpeed < s.rotationAutoSpeed ? std::min(s.rotationAutoSpeed, autoRotationSpeed + step)
                                                                        : std::max(s.rotationAutoSpeed, autoRotationSpeed - step);
            angleYDesired += autoRotationSpeed * dt;
        }
    }
    // During the path the orbit leaves the camera's pose alone, so the two do not both write it.
    if (!isSequence) {
        SmoothParameters();
        CalculatePosition();
    }
}
