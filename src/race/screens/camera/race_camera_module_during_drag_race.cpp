/** @file race_camera_module_during_drag_race.cpp The drag view's wobble, idle vibration and race routine. */
#include "race/screens/camera/race_camera_module_during_drag_race.h"

#include <cmath>

#include "car/drive/car_control.h"
#include "car/drive/car_race.h"
#include "car/drive/nitro_active_event.h"
#include "car/drive/race_phase_changed_event.h"
#include "core/event_dispatcher.h"
#include "core/event_manager.h"
#include "core/utils/ease.h"
#include "engine/angle_math.h"
#include "engine/random.h"
#include "engine/random_sphere.h"
#include "engine/rotation.h"
#include "engine/rotation_interpolation.h"
#include "engine/time.h"
#include "engine/wait_for_fixed_update.h"
#include "engine/world_pose.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_race.h"

using engine::Mathf::Lerp;
using engine::Mathf::LerpAngle;

// Carries the camera through a drag start by race phase: LateStep sways the view during Ready, the
// Steady event starts AnimateSteady, and that routine hands over to AnimateRace once the car runs.
// The sway and the race routine set angles, offset and distance and let
// CalculatePositionAndRotation turn them into a pose, while the vibration writes the rotation
// alone. The routine in charge keeps its id in animation_, which is how Stop reaches it. Start has
// to come first, as it fills the shared fields and adds the listeners that RemoveListeners later
// takes away.
engine::Vector3 RaceCameraModuleDuringDragRace::OffsetAt(float p) const {
    const auto& d = raceCamera.assetDirty->raceSettingsDrag;
    return {d.targetOffsetX.Evaluate(p), d.targetOffsetY.Evaluate(p), d.targetOffsetZ.Evaluate(p)};
}

void RaceCameraModuleDuringDragRace::Start() {
    // A second Start would add both listeners again and throw the view back to the start of the
    // curves.
    if (isActive) return;
    isActive = true;
    const auto& d = raceCamera.assetDirty->raceSettingsDrag;
    xAngle = d.xAngle.Evaluate(0);
    yAngle = d.yAngle.Evaluate(0);
    zAngle = d.zAngle.Evaluate(0);
    fov = fovRaceDesired = raceCamera.FitFov(d.fovDefault);
    offsetCurrent = OffsetAt(0);
    distanceCurrent = d.minDistance;
    // A full timer makes the first LateStep pick a sway target at once instead of holding still
    // for one duration.
    shakeHandsTime = shakeHandsDuration;
    CalculatePositionAndRotation();
    CarControl* car = Target();
    // Without a car or its dispatcher nitroSource_ stays null, and RemoveListeners then skips the
    // nitro part.
    if (car && car->carEvents) {
        nitroSource_ = car->carEvents;
        nitroCar_ = car->GetHandle();
        nitroSource_->AddListener(NitroActiveEvent::ID, Events::EventHandler::Bind(this, &RaceCameraModuleDuringDragRace::OnNitroEventHandler));
    }
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &RaceCameraModuleDuringDragRace::OnRacePhaseChagedHandler));
}

void RaceCameraModuleDuringDragRace::Stop() {
    if (!isActive) return;
    isActive = false;
    if (animation_) raceCamera.StopRoutine(animation_);
    animation_ = {};
    // Undoes the SetFollowing(true) made by AnimateSteady when the car began to run.
    raceCamera.SetFollowing(false);
    RemoveListeners();
}

void RaceCameraModuleDuringDragRace::Destroy() { RemoveListeners(); }

void RaceCameraModuleDuringDragRace::RemoveListeners() {
    // The handle is tested before the raw dispatcher pointer is used, because that pointer is no
    // longer valid once the car is gone. Clearing both afterwards lets Destroy follow Stop without
    // a second removal from the car.
    if (nitroSource_ && nitroCar_ && !nitroCar_->gameObject().IsPendingDestroy())
        nitroSource_->RemoveListener(NitroActiveEvent::ID, Events::EventHandler::Bind(this, &RaceCameraModuleDuringDragRace::OnNitroEventHandler));
    nitroSource_ = nullptr;
    nitroCar_.Reset();
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &RaceCameraModuleDuringDragRace::OnRacePhaseChagedHandler));
}

// The camera looks at the car's position plus the offset turned into the car's frame, and stands
// distanceCurrent behind that point along its own forward axis. With the car at the origin and
// unrotated, zero angles, offset (0, 1, 0) and distance 5, the position is (0, 1, -5). Without a
// car the last pose stays.
void RaceCameraModuleDuringDragRace::CalculatePositionAndRotation() {
    CarControl* car = Target();
    if (!car) return;
    rotation = engine::Rotation::Multiply(car->mainRotation, engine::Rotation::Euler(xAngle, yAngle, zAngle));
    position = car->mainPositionFinal + car->mainRotation * offsetCurrent - (rotation * engine::Vector3{0, 0, 1}) * distanceCurrent;
}

void RaceCameraModuleDuringDragRace::LateStep() {
    const ICarRace* race = ICarRace::Current();
    // In the other phases the routines own the pose, so writing it here as well would fight with
    // them.
    if (!race || race->Phase() != RacePhase::Ready) return;
    const auto& d = raceCamera.assetDirty->raceSettingsDrag;
    if (shakeHandsTime >= shakeHandsDuration) {
        shakeHandsTime = 0;
        // The old target becomes the new starting point, so one sway runs into the next without a
        // jump.
        shakeHandsPrevPosition = shakeHandsNextPosition;
        shakeHandsPrevRotation = shakeHandsNextRotation;
        shakeHandsNextPosition = engine::RandomSphere::InsideUnitSphere() * shakeHandsradius;
        // One radius serves both uses: a length for the offset and degrees for the angles.
        shakeHandsNextRotation = engine::RandomSphere::InsideUnitSphere() * shakeHandsradius;
    }
    // The timer was reset above if it had run out, so the share stays below 1; 1 s of 4 gives 0.25
    // before easing. A zero duration goes straight to the target instead of dividing by zero.
    const float a = Utils::Ease::SineInOut(shakeHandsDuration > 0 ? shakeHandsTime / shakeHandsDuration : 1);
    const engine::Vector3 r = Lerp(shakeHandsPrevRotation, shakeHandsNextRotation, a);
    xAngle = d.xAngle.Evaluate(0) + r.x;
    yAngle = d.yAngle.Evaluate(0) + r.y;
    zAngle = d.zAngle.Evaluate(0) + r.z;
    offsetCurrent = OffsetAt(0) + Lerp(shakeHandsPrevPosition, shakeHandsNextPosition, a);
    CalculatePositionAndRotation();
    shakeHandsTime += engine::Time::DeltaTime();
}

void RaceCameraModuleDuringDragRace::OnRacePhaseChagedHandler(RacePhaseChangedEvent& e) {
    if (e.Phase != RacePhase::Steady) return;
    // A second Steady restarts the vibration instead of running two.
    if (animation_) raceCamera.StopRoutine(animation_);
    animation_ = raceCamera.StartRoutine(AnimateSteady());
}

engine::Routine RaceCameraModuleDuringDragRace::AnimateSteady() {
    constexpr float kSize = 0.15f, kCycle = 0.05f;
    float wantedX = kSize, wantedY = kSize;
    // Takes the rotation actually shown, so the vibration is centred on what the player sees at
    // this moment.
    rotation = engine::WorldPose::Rotation(transform);
    const engine::Quaternion base = rotation;
    float cycle = kCycle;
    CarControl* car = Target();
    for (;;) {
        // Checked before each shake, so the hand-over comes in the first frame the car runs. The
        // new id replaces this routine's own in animation_, and the rotation left here is the one
        // AnimateRace starts from.
        if (car && car->IsRunning()) {
            animation_ = raceCamera.StartRoutine(AnimateRace());
            raceCamera.SetFollowing(true);
            co_return;
        }
        if (cycle >= kCycle) {
            cycle = 0;
            // The sign flips every cycle, so the pitch swings to alternate sides by a random size
            // of up to 0.15 degrees.
            wantedX = -engine::Mathf::Sign(wantedX) * engine::Random::Range(0.0f, kSize);
            wantedY = -engine::Mathf::Sign(wantedX) * engine::Random::Range(0.0f, kSize);
        }
        // Each cycle starts again from base and moves out towards the wanted angles: at 0.025 s of
        // 0.05 the view is half way there.
        rotation = engine::Rotation::Lerp(base, engine::Rotation::Multiply(base, engine::Rotation::Euler(wantedX, wantedY, 0)),
                                          std::clamp(cycle / kCycle, 0.0f, 1.0f));
        co_yield nullptr;
        cycle += engine::Time::DeltaTime();
    }
}

engine::Routine RaceCameraModuleDuringDragRace::AnimateRace() {
    const auto& d = raceCamera.assetDirty->raceSettingsDrag;
    CarControl* car = Target();
    float stepTimer = 0, jitter = 0, extraPitch = 0, extraYaw = 0;
    // The pose last shown, kept so that the first pass below can measure how far the curves' pose
    // is from it.
    const engine::Quaternion oldRotation = rotation;
    const engine::Vector3 oldPosition = position;
    bool first = true;
    engine::Quaternion leftoverRotation;
    engine::Vector3 leftoverPosition;
    for (;;) {
        // Ends the routine at the finish and leaves the last pose in place.
        if (!car || car->isFinished) co_return;
        if (stepTimer >= 0.12f) {
            stepTimer = 0;
            // The remainder keeps the pitch jitter from 0 up to but not including 3.5 degrees: 2
            // plus a random 4.5 gives 6.5, which wraps to 3.
            jitter = std::fmod(jitter + engine::Random::Range(2.0f, 5.5f), 3.5f);
        }
        // The fixed step matches the wait at the end of the loop, which resumes once per physics
        // update.
        const float dt = engine::Time::FixedDeltaTime();
        stepTimer += dt;
        // A gear change narrows the wanted field of view by 15 degrees; fov only drifts towards it
        // below, so the change shows as a soft pull.
        fovRaceDesired = raceCamera.FitFov(car->gearChangeTimeout > 0 ? d.fovDefault - 15 : d.fovDefault);
        const IRaceCameraRace* race = IRaceCameraRace::Current();
        const float finish = race ? race->FinishTime() : 1;
        const float span = finish - car->startTime;
        // Not clamped: past the finish line the curves answer as they are.
        const float p = span != 0 ? (car->trackProgressTime - car->startTime) / span : 0;
        extraPitch = LerpAngle(extraPitch, jitter, dt * d.rotationDampening);
        extraYaw = LerpAngle(extraYaw, nitroAddAngle, dt * nitroDampCoeffAngle * 0.5f);
        xAngle = d.xAngle.Evaluate(p) + extraPitch;
        yAngle = d.yAngle.Evaluate(p) + extraYaw;
        zAngle = d.zAngle.Evaluate(p);
        offsetCurrent = OffsetAt(p);
        fov = Lerp(fov, fovRaceDesired, dt);
        // Distance grows with speed: with limits 4 and 6, speed 50 gives 5, and speed 200 would
        // give 8 but is held at 6. Sorting the limits keeps the clamp valid if the settings have
        // them reversed.
        const float wanted = std::clamp(d.minDistance + car->speed / 100 * (d.maxDistance - d.minDistance),
                                        std::min(d.minDistance, d.maxDistance), std::max(d.minDistance, d.maxDistance));
        // Speeds up the catch-up when the camera is further out than maxDistance: 12 against a
        // maximum of 6 doubles the rate. Within the maximum the factor is 1.
        const float k = d.maxDistance != 0 ? std::clamp(std::abs(distanceCurrent / d.maxDistance), 1.0f, 3.0f) : 1.0f;
        distanceCurrent = Lerp(distanceCurrent, wanted, dt * d.positionDampening * k);
        CalculatePositionAndRotation();
        if (first) {
            first = false;
            // The difference is applied from the left, so old * inverse(new) * new gives back the
            // old rotation, and the first frame shows exactly the previous pose.
            leftoverRotation = engine::Rotation::Multiply(oldRotation, engine::Rotation::Inverse(rotation));
            leftoverPosition = oldPosition - position;
        }
        rotation = engine::Rotation::Multiply(leftoverRotation, rotation);
        // The rotation difference shrinks by 5 degrees a second and the position difference by 3
        // units a second, so a gap of 1.5 units is gone after half a second.
        leftoverRotation = engine::Rotation::RotateTowards(leftoverRotation, engine::Quaternion{}, 5 * dt);
        position = position + leftoverPosition;
        leftoverPosition = engine::Mathf::MoveTowards(leftoverPosition, {}, 3 * dt);
        co_yield engine::WaitForFixedUpdate{};
    }
}

void RaceCameraModuleDuringDragRace::OnNitroEventHandler(NitroActiveEvent& e) {
    if (e.Active) nitroAddAngle = 20;
    nitroDampCoeffAngle = 1;
}
