/** @file autorace_cutscene_controller.cpp The car's drive-off or stall, and the camera that follows it. */
#include "career/autorace_cutscene_controller.h"

#include <cmath>

#include "audio/audio_controller.h"
#include "cameras/orbit/camera_idle_animation_default.h"
#include "car/look/car.h"
#include "car/look/garage_car_wheels_controller.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/quaternion.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/world_pose.h"

namespace {

namespace WorldPose = engine::WorldPose;
using engine::Quaternion;
using engine::Vector3;

// Plays a car's win or loss motion from curves and keeps a camera aimed at the car, inside a
// routine. Animate stores handles to the camera, car, body and anchor, switches the camera's idle
// animation off and yields to Animation, which samples the curves until the item's duration has
// passed. Objects are fetched again through their handles on each frame, so a destroyed car is
// skipped and a destroyed anchor ends the motion. ClearIdleAnimation stops the routines and the
// sound, and also runs on destruction.
GarageCarWheelsController* WheelsOf(engine::GameObject* car) {
    return car ? car->GetComponent<GarageCarWheelsController>() : nullptr;
}

}  // namespace

void AutoraceCutsceneController::Awake() {
    // Animate and Animation dereference the asset without a test, so it must hold a value before
    // either runs.
    if (!asset) asset = CutsceneMenuAutoraceConfigAsset::LoadBuiltIn();
}

engine::Routine AutoraceCutsceneController::Animate(bool win, engine::GameObject* cameraObject, std::shared_ptr<Car> car) {
    camera = cameraObject ? cameraObject->GetHandle() : engine::Handle<engine::GameObject>{};
    // Shared ownership in the member keeps the car alive across yields even when the caller drops
    // its pointer.
    car_ = std::move(car);
    target = car_ && car_->gameObject() ? car_->gameObject()->GetHandle() : engine::Handle<engine::GameObject>{};
    targetBody = car_ && car_->body() ? car_->body()->GetHandle() : engine::Handle<engine::GameObject>{};
    parent = gameObject().GetHandle();
    sound = win ? "jingle_win" : "jingle_loose";

    // An idle animation the camera already has clears disableIdleAnimation, so ClearIdleAnimation
    // leaves it alone; one added here keeps the flag and is switched off there.
    if (!idleAnimation && cameraObject) {
        if (auto* own = cameraObject->GetComponent<CameraIdleAnimationDefault>()) {
            idleAnimation = own->GetHandle<CameraIdleAnimationDefault>();
            disableIdleAnimation = false;
        } else {
            idleAnimation = cameraObject->AddComponent<CameraIdleAnimationDefault>().GetHandle<CameraIdleAnimationDefault>();
        }
    }
    if (auto* idle = idleAnimation.Get()) idle->SetEnabled(false);

    const CutsceneMenuAutoraceConfigAsset& config = *asset;
    // Animation holds the item by reference across yields, so the asset must not be replaced while
    // the motion runs.
    co_yield Animation(win ? config.carWin : config.carLoose);
    if (auto* idle = idleAnimation.Get()) idle->SetEnabled(true);
}

engine::Routine AutoraceCutsceneController::Animation(const CarCutsceneMenuAutoraceItem& item) {
    const float duration = item.Duration();
    engine::GameObject* anchor = parent.Get();
    if (!anchor) co_return;
    // Sampled once: the path keeps this origin, while the anchor's rotation is read anew on each
    // frame.
    const Vector3 start = WorldPose::Position(*anchor);
    if (auto* wheels = WheelsOf(target.Get())) {
        wheels->isJitter = false;
        wheels->SetDrawSkidsmoke(false);
        wheels->drawSkidmarks = false;
    }
    if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlayAsync(true, sound, false, 1);

    const CameraCutsceneItem& shot = asset->camera;
    for (float elapsed = 0; elapsed < duration;) {
        // Time advances before sampling. With a duration of 1.0 and frames of 0.4, the curves are
        // read at 0.4, 0.8 and 1.2, so never at 0 and possibly past the end.
        elapsed += engine::Time::DeltaTime();
        const float t = elapsed;
        anchor = parent.Get();
        if (!anchor) co_return;
        const Quaternion anchorRotation = WorldPose::Rotation(*anchor);
        if (engine::GameObject* car = target.Get()) {
            Vector3 forward = anchorRotation * Vector3{0, 0, 1};
            forward = forward.normalized();
            WorldPose::SetPosition(*car, start + forward * item.carMoveCurve.Evaluate(t));
            WorldPose::SetRotation(*car, Quaternion::Product(anchorRotation, Quaternion::Euler(0, item.carYRotateCurve.Evaluate(t), 0)));
            if (engine::GameObject* body = targetBody.Get())
                body->transform().localRotation =
                    Quaternion::Euler(item.carBodyXRotateCurve.Evaluate(t), 0, item.carBodyZRotateCurve.Evaluate(t));
            if (auto* wheels = WheelsOf(car)) {
                wheels->SetSteerAngle(item.carWheelSteeringCurve.Evaluate(t));
                // The curve acts as a switch: 0.9995 lies within 0.001 of 1 and smokes, 0.5 does
                // not.
                wheels->SetDrawSkidsmoke(std::abs(item.smokeCurve.Evaluate(t) - 1) < 1e-3f);
            }
            if (engine::GameObject* view = camera.Get()) {
                // The camera's place hangs on the anchor and its aim point on the car, so it stays
                // put and turns after the car.
                const Vector3 at = WorldPose::TransformPoint(*anchor, shot.offset);
                WorldPose::SetPosition(*view, at);
                const Vector3 look = WorldPose::TransformPoint(*car, shot.lookAtOffset);
                Quaternion rotation = Quaternion::LookRotation(look - at);
                const Vector3 angles = engine::Rotation::EulerAngles(rotation);
                // Rebuilding from angles lets zDelta change the roll alone.
                rotation = Quaternion::Euler(angles.x, angles.y, angles.z + shot.zDelta);
                WorldPose::SetRotation(*view, rotation);
                if (auto* lens = view->GetComponent<engine::Camera>()) lens->fieldOfView = shot.fov;
            }
        }
        co_yield nullptr;
    }
    if (auto* wheels = WheelsOf(target.Get())) {
        // The last sample may have left the smoke on.
        wheels->SetDrawSkidsmoke(false);
        wheels->drawSkidmarks = false;
    }
}

void AutoraceCutsceneController::ClearIdleAnimation() {
    StopAllRoutines();
    if (AudioController::IsInstantiated() && !sound.empty()) AudioController::Instance()->StopPlay(sound);
    if (auto* idle = idleAnimation.Get(); idle && disableIdleAnimation) idle->SetEnabled(false);
}

void AutoraceCutsceneController::OnDestroy() {
    ClearIdleAnimation();
}
