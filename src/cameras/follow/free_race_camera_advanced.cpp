/** @file free_race_camera_advanced.cpp The free-ride camera's settings, touch input, automatic swing, smoothing and placement. */
#include "cameras/follow/free_race_camera_advanced.h"

#include <algorithm>
#include <cmath>

#include "cameras/orbit/orbit_rig.h"
#include "core/extensions.h"
#include "core/utils/math_utils.h"
#include "engine/angle_math.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/world_pose.h"
#include "ui/ui_controller.h"

namespace {

namespace MathUtils = Utils::MathUtils;
using engine::Mathf::Lerp;
using engine::Vector3;

// Swings a camera around a car by keeping wished angles, distance and lens values and easing the
// current ones towards them. Each late update takes touches, lets the automatic swing set its
// wishes, smooths, and then places the camera if the target has a rigidbody. `isManualTouch`
// decides who steers: a touch off the interface or a new target sets it, gas or brake clears it,
// and the automatic swing works only while it is clear. A named configuration supplies the limits
// and defaults.
constexpr Vector3 kForward{0, 0, 1};
constexpr Vector3 kRight{1, 0, 0};
constexpr Vector3 kUp{0, 1, 0};

// Equal ends give 0 instead of a division by zero.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : std::clamp((v - a) / (b - a), 0.0f, 1.0f); }
// Rises from 0 to 1 and falls back over a period of 2: 0.5 and 1.5 both give 0.5. The added 2
// brings negative input into range, so -0.5 gives 0.5 as well.
float PingPong(float t) { return 1 - std::abs(std::fmod(std::fmod(t, 2.0f) + 2.0f, 2.0f) - 1); }
// Maps 0 to 0 and 1 to 1 with flat ends: 0.25 gives about 0.15, 0.5 gives 0.5.
float CosEase(float t) { return (std::cos((1 - t) * 3.14159265f) + 1) / 2; }

float YawOf(engine::GameObject* object) {
    return object ? engine::Rotation::EulerAngles(engine::WorldPose::Rotation(*object)).y : 0.0f;
}

}  // namespace

std::array<float, 32> FreeRaceCameraAdvanced::DefaultCullDistances() {
    std::array<float, 32> distances{};
    distances[12] = distances[15] = 200;
    distances[20] = 2000;
    distances[21] = 600;
    distances[22] = 400;
    distances[23] = 150;
    return distances;
}

void FreeRaceCameraAdvanced::Target(engine::GameObject* target) {
    if (FreeRaceCameraAdvanced* camera = Instance()) camera->FocusOn(target);
}

engine::GameObject* FreeRaceCameraAdvanced::Target() {
    FreeRaceCameraAdvanced* camera = Instance();
    return camera ? camera->target() : nullptr;
}

// Null clears both the target and its body. The yaw is set to 180 without easing and stays the
// user's until gas or brake is pressed.
void FreeRaceCameraAdvanced::FocusOn(engine::GameObject* target) {
    target_ = target ? target->GetHandle() : engine::Handle<engine::GameObject>();
    auto* rigidbody = target ? target->GetComponent<engine::Rigidbody>() : nullptr;
    body_ = rigidbody ? rigidbody->GetHandle<engine::Rigidbody>() : engine::Handle<engine::Rigidbody>();
    isManualTouch = true;
    angleY = angleYDesired = 180;
}

void FreeRaceCameraAdvanced::Awake() {
    Singleton::Awake();
    if (auto* lens = gameObject().GetComponent<engine::Camera>()) {
        freeCamera = lens->GetHandle<engine::Camera>();
        lens->layerCullDistances = layerCullDistances;
    }
    // The asset and the lens have to be in place before `SetCameraSettings`, which resolves the
    // name in the one and writes to the other.
    if (!asset) asset = GarageCameraConfig::LoadBuiltIn(kAssetPath);
    // A target set before this point goes through `FocusOn` so that its rigidbody is looked up
    // too.
    if (target_) FocusOn(target_.Get());
    SetCameraSettings(configName);
}

std::vector<GarageCameraConfigItem> FreeRaceCameraAdvanced::Settings() const {
    return asset ? asset->items : std::vector<GarageCameraConfigItem>{};
}

void FreeRaceCameraAdvanced::SetCameraSettings(const std::string& settingsName) {
    // Asking for the settings already in use changes nothing, so the user's zoom and angles
    // survive repeated calls.
    if (currentSettings.name == settingsName) return;
    if (asset) {
        currentSettings = asset->Resolve(settingsName);
    } else {
        currentSettings = GarageCameraConfigItem{};
        // The defaults carry the requested name so that the test above recognises it next time.
        currentSettings.name = settingsName;
    }
    rotateDir = rotateDirDefault;
    fovDesired = OrbitRig::FitFov(currentSettings.fov);
    distanceDelta = 0;
    angleXDesired = angleX = currentSettings.angleXRestraint.Default;
    autoRotationSpeed = currentSettings.rotationAutoSpeed;
    nearClippingDesired = currentSettings.nearClippingPlane;
    farClippingDesired = currentSettings.farClippingPlane;
    // Yaw, distance and lens jump to their goals here instead of easing. The yaw goes first
    // because `DistanceDesired` depends on it.
    angleY = angleYDesired;
    distanceManual = DistanceDesired(0);
    if (engine::Camera* lens = freeCamera.Get()) {
        lens->fieldOfView = fovDesired;
        lens->nearClipPlane = nearClippingDesired;
        lens->farClipPlane = farClippingDesired;
    }
}

void FreeRaceCameraAdvanced::SetInput(float, bool gas, bool brake) {
    // This can only end manual control. Letting go of both pedals does not give it back; a touch
    // or a new target does.
    if (isManualTouch) isManualTouch = !gas && !brake;
}

// The least and greatest distance at any angle and pinch: defaults of 6 and 4 with deltas of -1
// and 2 give 3 and 8.
engine::Vector2 FreeRaceCameraAdvanced::GetExtremumDistance() const {
    const DistanceRestraint& d = currentSettings.distanceRestraint;
    return {std::min(d.Default180, d.Default90) + d.MinDelta, std::max(d.Default180, d.Default90) + d.MaxDelta};
}

// Changes only the wishes; `Smooth` limits the pitch and moves the camera. Manual control is not
// switched on here, so while the automatic swing is active it overwrites them.
void FreeRaceCameraAdvanced::RotateCamera(float deltaX, float deltaY) {
    angleXDesired += deltaY * heightUserRate;
    angleYDesired += deltaX * widthUserRate;
}

void FreeRaceCameraAdvanced::PinchZoom(float deltaMagnitudeDiff) {
    const DistanceRestraint& d = currentSettings.distanceRestraint;
    // A positive difference brings the camera closer. The limits apply to the change from the
    // default distance, not to the distance itself.
    distanceDelta = std::clamp(distanceDelta - engine::Time::DeltaTime() * deltaMagnitudeDiff * zoomUserRate,
                               d.MinDelta, d.MaxDelta);
}

float FreeRaceCameraAdvanced::RelativeAngle() const { return MathUtils::ClampAngle(angleY - YawOf(target_.Get())); }

float FreeRaceCameraAdvanced::DistanceDesired(float pinch) const {
    const DistanceRestraint& d = currentSettings.distanceRestraint;
    // Relative angles of 0 and 180 give `Default180`, and 90 gives `Default90`. At 45 degrees,
    // defaults of 6 and 4 give 5.
    return Lerp(d.Default180, d.Default90, PingPong(RelativeAngle() / 90)) + pinch;
}

void FreeRaceCameraAdvanced::LateUpdate() {
    // Input comes first because a touch that takes manual control must hold back the automatic
    // swing in the same frame.
    UpdateInput();
    AutoPosition();
    Smooth();
    if (target_ && body_) Place();
}

void FreeRaceCameraAdvanced::UpdateInput() {
    const int count = engine::Input::TouchCount();
    if (count == 0) return;
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::ui::GraphicRaycaster* raycaster =
        UiController::IsInstantiated() ? UiController::Instance()->UiRaycaster() : nullptr;
    // Only the first finger is tested; when it is on the interface, a pinch is ignored as well.
    if (raycaster && Extensions::IsPointerOverUIObject(*raycaster, {first.x, first.y})) return;
    isManualTouch = true;
    const GarageCameraConfigItem& s = currentSettings;
    float dx = 0, dy = 0;
    if (count == 1 && first.phase == engine::TouchPhase::Moved) {
        if (s.allowUserRotation) dx = first.deltaPosition.x;
        if (s.allowUserHeight) dy = -first.deltaPosition.y;
        // A mostly sideways drag only turns: (10, -6) loses its vertical part, while (6, -10)
        // keeps both.
        if (std::abs(dx) > std::abs(dy)) dy = 0;
        if (first.deltaPosition.x > 0) rotateDir = 1;
        else if (first.deltaPosition.x < 0) rotateDir = -1;
    }
    angleXDesired += heightUserRate * dy;
    angleYDesired += widthUserRate * dx;
    if (count == 2 && s.allowUserPinchZoom) {
        const float pinch = engine::Input::PinchDelta();
        if (pinch != 0) PinchZoom(pinch * 0.005f);
    }
}

void FreeRaceCameraAdvanced::AutoPosition() {
    engine::GameObject* car = target_.Get();
    if (!car || isManualTouch) return;
    angleXDesired = currentSettings.angleXRestraint.Default;
    // Whole degrees, halves to the even neighbour, so a car at rest does not make it hunt.
    angleYDesired = std::nearbyint(YawOf(car));
    const engine::Rigidbody* rigidbody = body_.Get();
    if (!rigidbody) return;
    const Vector3 forward = engine::WorldPose::Rotation(*car) * kForward;
    isForward = Vector3::Dot(rigidbody->velocity, forward) > 0;
    // Backing up faster than about 0.7 units a second, 0.5 when squared, turns the view to face
    // the car's front. The threshold is needed because a car at rest also counts as not moving
    // forward.
    if (!isForward && Vector3::Dot(rigidbody->velocity, rigidbody->velocity) > 0.5f) angleYDesired += 180;
}

void FreeRaceCameraAdvanced::Smooth() {
    const float dt = engine::Time::DeltaTime();
    if (engine::Camera* lens = freeCamera.Get()) {
        const float t = dt * fovDampening;
        lens->fieldOfView = Lerp(lens->fieldOfView, fovDesired, t);
        lens->nearClipPlane = Lerp(lens->nearClipPlane, nearClippingDesired, t);
        lens->farClipPlane = Lerp(lens->farClipPlane, farClippingDesired, t);
    }
    // A wished yaw that wrapped past 0 or 360 takes the camera the short way round.
    const float jump = angleYDesired - prevAngleYDesired;
    // When the wish goes from 359 to 1 the jump is -358, so a yaw of 355 becomes -5 and turns 6
    // degrees instead of 354.
    if (std::abs(jump) > 270) angleY += jump > 0 ? 360 : -360;
    angleY = Lerp(angleY, angleYDesired, dt * rotationDampening);
    distanceManual = Lerp(distanceManual, DistanceDesired(distanceDelta), dt * zoomDampening);
    const ValueRestraint& pitch = currentSettings.angleXRestraint;
    // The inner maximum keeps the upper limit from falling below the lower one, for which
    // `std::clamp` is undefined; limits of 10 and 5 hold the pitch at 10.
    angleXDesired = std::clamp(angleXDesired, pitch.Min, std::max(pitch.Min, pitch.Max));
    const float currentPitch = engine::Rotation::EulerAngles(engine::WorldPose::Rotation(gameObject())).x;
    // Starts from the pitch the object really has, not from the last `angleX`. The angle form of
    // the blend is needed because a reading of 355 and a wish of 5 are only 10 degrees apart.
    angleX = engine::Mathf::LerpAngle(currentPitch, angleXDesired, dt * rotationDampening);
    // Stored last, since the wrap test above needs the previous frame's wish.
    prevAngleYDesired = angleYDesired;
}

// Uses the target and its body unchecked, so both must be present, as `LateUpdate` makes sure.
void FreeRaceCameraAdvanced::Place() {
    engine::GameObject& car = *target_.Get();
    const Vector3 carPosition = engine::WorldPose::Position(car);
    const Vector3 carForward = engine::WorldPose::Rotation(car) * kForward;
    const float speed = body_.Get()->velocity.Magnitude();
    // The part that depends on speed is half its maximum at 10 units a second and full from 20 on.
    const float ahead = Lerp(0, maxOffsetSpeedLookAt, InverseLerp(0, 20, speed)) + currentSettings.lookAtOffset;
    // At relative angle 0 the look-at point lies `ahead` behind the car's position, at 90 on it
    // and at 180 the same length in front, with a soft passage between.
    const float b = CosEase(PingPong(RelativeAngle() / 180));
    const Vector3 lookAt = engine::Mathf::Lerp(carPosition - carForward * ahead, carPosition + carForward * ahead, b);
    const engine::Quaternion rotation = engine::Rotation::Euler(angleX, angleY, 0);
    auto& transform = gameObject().transform();
    transform.localRotation = rotation;
    transform.localPosition = lookAt - (rotation * kForward) * distanceManual;
    const Vector3 right = engine::WorldPose::Rotation(gameObject()) * kRight;
    // The offset is added after the aim is fixed, so it shifts the car within the picture without
    // turning the camera. Its x follows the camera's right, its y the world's up.
    engine::WorldPose::SetPosition(gameObject(), engine::WorldPose::Position(gameObject()) + right * currentSettings.offset.x +
                                                     kUp * currentSettings.offset.y);
}
