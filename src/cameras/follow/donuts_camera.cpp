/** @file donuts_camera.cpp The donuts camera's poses, phases and routines. */
#include "cameras/follow/donuts_camera.h"

#include <algorithm>
#include <cmath>

#include "cameras/follow/donuts_camera_game.h"
#include "cameras/orbit/camera_idle_animation_default.h"
#include "cameras/orbit/orbit_rig.h"
#include "car/drive/donuts_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "core/event_manager.h"
#include "engine/angle_math.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/world_pose.h"

namespace {

using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;
using engine::Mathf::LerpAngle;
using engine::Quaternion;
using engine::Vector3;

// Takes the camera from a fixed start pose through a glide and the playing roll to an idle drift.
// Race phase events, heard only while enabled, start the glide, which hands over to the playing
// routine; that one runs until the car's speed is no longer above zero, eases the tilt out and
// adds the idle component. The glide moves the camera, while playing writes only its rotation,
// always as a look at the car with a tilt on top. Zero counts as positive for the sign, so a roll
// of 0 swings to the negative side first.
float SignOf(float v) { return v < 0 ? -1.0f : 1.0f; }

// The tilt is the right-hand factor, so it turns about the axes of the camera that already looks
// at the car. Swapped, a roll would no longer be about the view axis.
Quaternion Then(const Quaternion& look, const Quaternion& tilt) { return engine::Rotation::Multiply(look, tilt); }

}  // namespace

void DonutsCamera::Awake() {
    Singleton::Awake();
    if (auto* lens = gameObject().GetComponent<engine::Camera>()) camera_ = lens->GetHandle<engine::Camera>();
    // A listener assigned beforehand is kept, and one found on the object is taken as it is; only
    // one added here starts switched off.
    if (!audioListener) {
        auto* listener = gameObject().GetComponent<engine::AudioListener>();
        if (!listener) {
            listener = &gameObject().AddComponent<engine::AudioListener>();
            listener->SetEnabled(false);
        }
        audioListener = listener->GetHandle<engine::AudioListener>();
    }
}

void DonutsCamera::OnEnable() {
    IDonutsCamera::SetCurrent(this);
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &DonutsCamera::OnRacePhaseChanged));
}

void DonutsCamera::OnDisable() {
    // Another camera may have become the current one since, and it must not be cleared.
    if (IDonutsCamera::Current() == this) IDonutsCamera::SetCurrent(nullptr);
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &DonutsCamera::OnRacePhaseChanged));
    StopAllRoutines();
    // A stopped routine never reaches its own last line, so the flag is cleared here.
    animating = false;
}

void DonutsCamera::OnDestroy() {
    if (IDonutsCamera::Current() == this) IDonutsCamera::SetCurrent(nullptr);
    Singleton::OnDestroy();
}

Quaternion DonutsCamera::LookAtCar() const {
    engine::GameObject* car = target_.Get();
    if (!car) return engine::WorldPose::Rotation(const_cast<DonutsCamera*>(this)->gameObject());
    engine::GameObject& self = const_cast<DonutsCamera*>(this)->gameObject();
    const Vector3 at = engine::WorldPose::TransformPoint(*car, lookAtOffset);
    return engine::Rotation::LookRotation(at - engine::WorldPose::Position(self));
}

void DonutsCamera::Init(engine::GameObject& target) {
    target_ = target.GetHandle();
    if (engine::Camera* lens = camera_.Get()) lens->fieldOfView = OrbitRig::FitFov(startSettings.fov);
    lookAtOffset = startSettings.lookAtOffset;
    // `LookAtCar` reads both the look-at offset and the camera's world position, so the rotation
    // is set last.
    gameObject().transform().localPosition = startSettings.offset;
    engine::WorldPose::SetRotation(gameObject(), Then(LookAtCar(), engine::Rotation::Euler(0, 0, startSettings.zDelta)));
}

void DonutsCamera::DestroyIdle() {
    CameraIdleAnimationDefault* idle = currentAnimation.Get();
    // Finds an idle component that `AddIdle` did not put there, too. With none at all the call
    // does nothing.
    if (!idle) idle = gameObject().GetComponent<CameraIdleAnimationDefault>();
    if (!idle) return;
    // Off at once: a destroyed component would still turn the camera for the rest of the frame.
    idle->SetEnabled(false);
    engine::Engine::Current().Destroy(*idle);
    currentAnimation = {};
}

void DonutsCamera::AddIdle() {
    currentAnimation = gameObject().AddComponent<CameraIdleAnimationDefault>().GetHandle<CameraIdleAnimationDefault>();
}

void DonutsCamera::OnRacePhaseChanged(Events::Event& e) {
    switch (static_cast<RacePhaseChangedEvent&>(e).Phase) {
        case RacePhase::Init: DestroyIdle(); break;
        case RacePhase::StartAnimation:
            // A glide or playing routine still under way would otherwise write the same pose as
            // the new one.
            StopAllRoutines();
            StartRoutine(StartGlide());
            break;
        case RacePhase::Steady:
            // Removing first keeps the object at one idle component when the phase comes again.
            DestroyIdle();
            AddIdle();
            break;
        default: break;
    }
}

engine::Routine DonutsCamera::StartGlide() {
    animating = true;
    DestroyIdle();
    // Both ends of the path are fixed in world space when the glide starts; only the look
    // direction keeps following the car.
    const Vector3 p0 = engine::WorldPose::Position(gameObject());
    engine::GameObject* parent = gameObject().parent();
    const Vector3 p1 = parent ? engine::WorldPose::TransformPoint(*parent, defaultSettings.offset) : defaultSettings.offset;
    float elapsed = 0;
    while (true) {
        // After 0.5 s of the 2 s `t` is 0.25, which with the default settings puts the look-at
        // point's z at 1.1625, a quarter of the way from 1.55 to 0.
        const float t = elapsed / kGlideSeconds;
        roll = Lerp(startSettings.zDelta, defaultSettings.zDelta, t);
        lookAtOffset = engine::Mathf::Lerp(startSettings.lookAtOffset, defaultSettings.lookAtOffset, t);
        if (engine::Camera* lens = camera_.Get()) lens->fieldOfView = OrbitRig::FitFov(Lerp(startSettings.fov, defaultSettings.fov, t));
        engine::WorldPose::SetPosition(gameObject(), engine::Mathf::Lerp(p0, p1, t));
        engine::WorldPose::SetRotation(gameObject(), Then(LookAtCar(), engine::Rotation::Euler(0, 0, roll)));
        // The test comes after the pose is written and `elapsed` is capped, so the last pass lands
        // exactly on `t` = 1 whatever the frame time.
        if (elapsed >= kGlideSeconds) break;
        co_yield nullptr;
        elapsed = std::min(elapsed + engine::Time::DeltaTime(), kGlideSeconds);
    }
    co_yield Playing();
}

// The game type is read once at the start, the speed every frame. A missing game or car reads as
// speed 0, which goes straight to the ease-out.
engine::Routine DonutsCamera::Playing() {
    animating = true;
    const IDonutsCameraGame* game = IDonutsCameraGame::Current();
    const DonutsType type = game ? game->GameType() : DonutsType::OnePoint;
    roll = defaultSettings.zDelta;
    rollStart = rollEnd = roll;
    // A full timer makes the first pass of the one-point game choose a roll target at once: from
    // roll 0, between -2 and -4 with the default range.
    rollTimer = zAngleAnimTime;
    shakeTimer = shakeX = shakeY = 0;
    shakeStart = shakeEnd = {};
    bool lastVibro = isVibro;
    // The two-point tilt turns from where it is.
    float tilt = roll;
    auto speed = [] {
        const IDonutsCameraGame* g = IDonutsCameraGame::Current();
        const DonutsCarControl* car = g ? g->GetDonutsCarControl() : nullptr;
        return car ? car->speed : 0.0f;
    };
    bool first = true;
    while (speed() > 0) {
        const float dt = engine::Time::DeltaTime();
        // The first pass adds no frame time, so the timers are tested with the values set above.
        if (!first) {
            rollTimer += dt;
            shakeTimer += dt;
        }
        first = false;
        if (type == DonutsType::TwoPoints) {
            const IDonutsCameraGame* g = IDonutsCameraGame::Current();
            // With the default angles a centre move of 0 asks for 10 degrees, 0.5 for 0 and 1 for
            // -10.
            rollEnd = Lerp(zAngleLeft, zAngleRight, g ? g->GetEpicenterMove() : 0);
        } else if (rollTimer >= zAngleAnimTime) {
            rollTimer = 0;
            rollStart = roll;
            // The new target lies on the other side of the present roll: from -3 it falls between
            // 2 and 4.
            rollEnd = -SignOf(roll) * engine::Random::Range(zAngleDeltaMin, zAngleDeltaMax);
        }
        if (isVibro != lastVibro) {
            // Filling the timer makes the block below choose new shake targets in this same frame
            // when the shake is switched on or off.
            shakeTimer = vibroIntensity;
            lastVibro = isVibro;
        }
        if (shakeTimer >= vibroIntensity) {
            shakeTimer = 0;
            shakeStart = {shakeX, shakeY, 0};
            if (isVibro) {
                // Each axis aims at the side opposite to its present value, at half to all of its
                // range: from 0 with a range of 0.1, between -0.1 and -0.05 degrees.
                shakeEnd = {-SignOf(shakeX) * engine::Random::Range(vibroXDelta / 2, vibroXDelta),
                            -SignOf(shakeY) * engine::Random::Range(vibroYDelta / 2, vibroYDelta), 0};
            } else {
                shakeEnd = {};
            }
        }
        const float f = vibroIntensity > 0 ? Clamp01(std::fmod(shakeTimer, vibroIntensity)) : 1.0f;
        shakeX = LerpAngle(shakeStart.x, shakeEnd.x, f);
        shakeY = LerpAngle(shakeStart.y, shakeEnd.y, f);
        if (type == DonutsType::TwoPoints) {
            roll = rollEnd;
            // `roll` is the wished angle here and `tilt` the shown one. At 5 degrees a second a
            // change from 10 to -10 takes at least 4 s.
            tilt = engine::Mathf::MoveTowardsAngle(tilt, roll, dt * kTwoPointRollRate);
            engine::WorldPose::SetRotation(gameObject(), Then(LookAtCar(), engine::Rotation::Euler(shakeX, shakeY, tilt)));
        } else {
            roll = Lerp(rollStart, rollEnd, zAngleAnimTime > 0 ? Clamp01(rollTimer / zAngleAnimTime) : 1.0f);
            engine::WorldPose::SetRotation(gameObject(), Then(LookAtCar(), engine::Rotation::Euler(shakeX, shakeY, roll)));
        }
        co_yield nullptr;
    }
    // The ease-out has to begin at the angle on screen, which in the two-point game is `tilt`;
    // starting from `roll` could make the picture jump.
    const float lastRoll = type == DonutsType::TwoPoints ? tilt : roll;
    const Quaternion from = engine::Rotation::Euler(shakeX, shakeY, lastRoll);
    float elapsed = 0;
    while (true) {
        // Only the tilt fades to none; the look at the car is worked out anew each frame, so a
        // moving car stays in view.
        engine::WorldPose::SetRotation(gameObject(),
                                       Then(LookAtCar(), engine::Rotation::Slerp(from, Quaternion{}, elapsed / kEaseOutSeconds)));
        if (elapsed >= kEaseOutSeconds) break;
        co_yield nullptr;
        elapsed = std::min(elapsed + engine::Time::DeltaTime(), kEaseOutSeconds);
    }
    // The idle drift turns the camera as well, so it is added only once the ease-out has finished
    // writing the rotation.
    AddIdle();
    animating = false;
}

void DonutsCamera::LateUpdate() {
    if (!adjustStartSettings) return;
    engine::GameObject* car = target_.Get();
    // Read before `DestroyIdle` clears the handle; the idle is put back only after the start pose
    // has been applied again.
    const bool hadIdle = static_cast<bool>(currentAnimation);
    DestroyIdle();
    if (car) Init(*car);
    if (hadIdle) AddIdle();
}
