/** @file race_camera_follow_module.cpp The regular and drift follow routines. */
#include "race/screens/camera/race_camera_follow_module.h"

#include <cmath>

#include "car/drive/car_control.h"
#include "car/drive/car_input.h"
#include "car/drive/nitro_active_event.h"
#include "car/drive/player_car_damage_event.h"
#include "core/event_dispatcher.h"
#include "core/event_manager.h"
#include "engine/angle_math.h"
#include "engine/camera.h"
#include "engine/random.h"
#include "engine/random_sphere.h"
#include "engine/rotation.h"
#include "engine/rotation_interpolation.h"
#include "engine/time.h"
#include "engine/wait_for_fixed_update.h"
#include "race/screens/camera/camera_shot_math.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera.h"
#include "state/game_settings.h"
#include "state/global_data.h"

using engine::Mathf::Lerp;
using engine::Mathf::LerpAngle;

namespace {

// With no settings object the answer is no, so the roll then comes from the steering input or the
// wheels.
bool TiltSteering() {
    if (!GlobalData::GameSettings) return false;
    const CarInputMode mode = GlobalData::GameSettings->InputMode;
    return mode == CarInputMode::AccelSteer_SwipeOneND || mode == CarInputMode::AccelSteer_ButtonsND;
}

// Blends the rotations and reads the yaw afterwards, because averaging the yaw numbers breaks at
// the wrap: 350 and 10 would average to 180, facing backwards.
float HalfwayHeading(const CarControl& car) {
    return CameraShotMath::Euler(engine::Rotation::Lerp(car.mainRotation, car.trajectoryRotation, 0.5f)).y;
}

}  // namespace

RaceCameraFollowModule::RaceCameraFollowModule(RaceCamera& camera, Style style)
    : RaceCameraModuleDuringRace(camera), style_(style) {}

// Seeds angles, offset and distance from the camera's present pose before the routine first reads
// them, so the follow eases away from what is on screen. Without a target the routine ends at its
// first step and no nitro listener is added.
void RaceCameraFollowModule::Start() {
    if (isActive) return;
    isActive = true;
    AdoptParameters();
    const engine::Vector3 e = CameraShotMath::Euler(rotation);
    xAngle = desiredXAngle = e.x;
    zAngle = desiredZAngle = e.z;
    yAngle = desiredYAngle = e.y;
    const RaceCameraRaceSettings& s = raceCamera.RaceSettings();
    fovRaceDesired = raceCamera.FitFov(s.fovDefault);
    CarControl* car = Target();
    if (car) {
        offsetCurrent = s.targetOffset + engine::Vector3{1, 0, 0} * CameraTarget::DriftShare(*car);
        const engine::Vector3 followed = car->mainPositionFinal + car->mainRotation * offsetCurrent;
        // Measured from the camera as it stands: one 12 units away starts at 12 and is then drawn
        // towards the distance wanted for the speed.
        distanceCurrent = engine::Vector3::Distance(followed, position);
    }
    animation_ = raceCamera.StartRoutine(AnimateParameters());
    raceCamera.SetFollowing(true);
    EventManager::AddEventListener(PlayerCarDamageEvent::ID,
                                   Events::EventHandler::Bind(this, &RaceCameraFollowModule::OnPlayerDamagedHandler));
    if (car && car->carEvents) {
        nitroSource_ = car->carEvents;
        nitroCar_ = car->GetHandle();
        nitroSource_->AddListener(NitroActiveEvent::ID, Events::EventHandler::Bind(this, &RaceCameraFollowModule::OnNitroEventHandler));
    }
}

// Ends only the follow routine. A shake under way runs out by itself, touching just offsetCurrent
// and isShaking.
void RaceCameraFollowModule::Stop() {
    if (!isActive) return;
    isActive = false;
    raceCamera.StopRoutine(animation_);
    animation_ = {};
    raceCamera.SetFollowing(false);
    RemoveListeners();
}

// The listeners are bound to this module, so they must be gone before it is, even if Stop never
// ran. After a Stop the nitro part is skipped, as nitroSource_ is already null.
void RaceCameraFollowModule::Destroy() { RemoveListeners(); }

void RaceCameraFollowModule::RemoveListeners() {
    // Removal passes a newly bound handler, so it must name the same object and method as the call
    // in Start.
    EventManager::RemoveEventListener(PlayerCarDamageEvent::ID,
                                      Events::EventHandler::Bind(this, &RaceCameraFollowModule::OnPlayerDamagedHandler));
    if (nitroSource_ && nitroCar_ && !nitroCar_->gameObject().IsPendingDestroy())
        nitroSource_->RemoveListener(NitroActiveEvent::ID, Events::EventHandler::Bind(this, &RaceCameraFollowModule::OnNitroEventHandler));
    nitroSource_ = nullptr;
    nitroCar_.Reset();
}

void RaceCameraFollowModule::Modify() {
    if (!isActive) return;
    CarControl* car = Target();
    if (!car) return;
    const RaceCameraRaceSettings& r = raceCamera.RaceSettings();
    xAngle = desiredXAngle = r.xAngle;
    yAngle = desiredYAngle = r.yAngle + HalfwayHeading(*car);
    // A step of 1000 makes the easing weights huge, so distance and offset arrive at once instead
    // of gliding. This relies on Lerp limiting its weight to 1. The roll stays as it was.
    CalculatePositionAndRotation(1000);
}

void RaceCameraFollowModule::CalculatePositionAndRotation(float dt) {
    CarControl* car = Target();
    if (!car) return;
    const RaceCameraRaceSettings& r = raceCamera.RaceSettings();
    rotation = engine::Rotation::Euler(xAngle, yAngle, zAngle);
    // Speed 100 gives the full distance: with 5 and 8 as limits, speed 50 wants 6.5 and speed 150
    // stays at 8. The limits are sorted first because std::clamp needs the lower one first, and
    // the settings may hold them reversed.
    const float wanted = std::clamp(r.minDistance + car->speed / 100 * (r.maxDistance - r.minDistance),
                                    std::min(r.minDistance, r.maxDistance), std::max(r.minDistance, r.maxDistance));
    // A camera left too far behind catches up faster: at 16 units with a maximum of 8 the rate
    // doubles, and it never more than triples. A zero maximum skips the division.
    const float k = r.maxDistance != 0 ? std::clamp(std::abs(distanceCurrent / r.maxDistance), 1.0f, 3.0f) : 1.0f;
    distanceCurrent = Lerp(distanceCurrent, wanted, r.positionDampening * k * dt);
    // During a shake offsetCurrent belongs to Shake; easing it here too would pull against each
    // leg.
    if (!isShaking)
        offsetCurrent = Lerp(offsetCurrent, r.targetOffset + engine::Vector3{1, 0, 0} * CameraTarget::DriftShare(*car), dt);
    // Backing off along the view direction keeps the followed point in the middle of the picture,
    // so rotation has to be set before this.
    position = car->mainPositionFinal + car->mainRotation * offsetCurrent - (rotation * engine::Vector3{0, 0, 1}) * distanceCurrent;
}

engine::Routine RaceCameraFollowModule::AnimateParameters() {
    // Shared ownership keeps these settings alive across the yields, even if the camera is given
    // another set meanwhile.
    const std::shared_ptr<RaceCameraRaceSettings> held = raceCamera.raceSettings;
    const RaceCameraRaceSettings& s = *held;
    CarControl* car = Target();
    float stepTimer = 0, jitter = 0, nextCalm = 6, calmLength = 4, total = 0;
    constexpr float kJitterPeriod = 0.12f;
    const bool drift = style_ == Style::Drift;
    for (;;) {
        // Leaves isActive set, so the last computed pose stays until Stop.
        if (!car || car->isFinished) co_return;
        if (stepTimer >= kJitterPeriod) {
            stepTimer = 0;
            // The remainder keeps the jitter from 0 to below 3.5 degrees: 1 plus a draw of 4 makes
            // 5, which becomes 1.5.
            jitter = std::fmod(jitter + engine::Random::Range(2.0f, 5.5f), 3.5f);
        }
        if (total < nextCalm) desiredXAngle = jitter + s.xAngle;
        else if (std::abs(CameraShotMath::Euler(rotation).x - desiredXAngle) < 1) desiredXAngle = s.xAngle;
        // Jitter runs for the first 6 seconds and calm lasts until 10. A draw of 4 then sets
        // nextCalm to about 14, so jitter resumes until that time.
        if (total > nextCalm + calmLength) {
            nextCalm = total + engine::Random::Range(3.0f, 5.0f);
            calmLength = engine::Random::Range(1.0f, 3.0f);
        }
        const bool tilt = !drift && TiltSteering();
        const CarInput* input = CameraTarget::Input(*car);
        if (tilt) {
            desiredZAngle = 0;
        } else if (input && input->isLeft() && car->isCanDriveLeftRight) {
            // Builds up with each physics step while the input is held: adding 0.5 with a limit of
            // 5 takes ten steps from level. On release the wheel branch replaces the value
            // outright.
            desiredZAngle = std::clamp(desiredZAngle + s.axisZInputAddAngle, -s.axisZAngleMax, s.axisZAngleMax);
        } else if (input && input->isRight() && car->isCanDriveLeftRight) {
            desiredZAngle = std::clamp(desiredZAngle - s.axisZInputAddAngle, -s.axisZAngleMax, s.axisZAngleMax);
        } else {
            const float wheel = CameraTarget::WheelAngle(*car), max = CameraTarget::WheelAngleMax(*car);
            // No wheel angle range: no roll from the wheels.
            const float share = max != 0 ? std::abs(wheel) * s.axisZAngleMultiplier / max : 0;
            // Rolls against the wheel's sign: a wheel at 15 of 30 with multiplier 1 gives minus
            // half of axisZAngleMax.
            desiredZAngle = -engine::Mathf::Sign(wheel) * Lerp(0, s.axisZAngleMax, share);
            if (max == 0) desiredZAngle = 0;
        }
        const float dt = engine::Time::FixedDeltaTime();
        stepTimer += dt;
        total += dt;
        desiredYAngle = s.yAngle + (drift ? CameraShotMath::Euler(car->trajectoryRotation).y : HalfwayHeading(*car));
        // The car's own pitch is added only here, so desiredXAngle stays relative to the car.
        xAngle = LerpAngle(xAngle, desiredXAngle + CameraShotMath::Euler(car->mainRotation).x, dt * s.rotationDampeningX);
        // Drift swaps two settings: heading eases by rotationDampeningZ and roll by
        // rotationDampeningY.
        yAngle = LerpAngle(yAngle, desiredYAngle, dt * (drift ? s.rotationDampeningZ : s.rotationDampeningY));
        // Levels at a steady 80 degrees per second, so a roll of 20 is gone in a quarter of a
        // second.
        if (tilt) zAngle = engine::Mathf::MoveTowardsAngle(zAngle, desiredZAngle, 80 * dt);
        else zAngle = LerpAngle(zAngle, desiredZAngle, dt * (drift ? s.rotationDampeningY : s.rotationDampeningZ));
        fov = Lerp(fov, fovRaceDesired, 2 * dt);
        CalculatePositionAndRotation(dt);
        co_yield engine::WaitForFixedUpdate{};
    }
}

void RaceCameraFollowModule::OnNitroEventHandler(NitroActiveEvent& e) {
    const RaceCameraRaceSettings& r = raceCamera.RaceSettings();
    // Changes only the goal; the follow routine eases fov towards it.
    fovRaceDesired = raceCamera.FitFov(e.Active ? r.fovNitro : r.fovDefault);
}

void RaceCameraFollowModule::OnPlayerDamagedHandler(Events::Event&) {
    // A hit during a shake neither restarts nor lengthens it.
    if (!isShaking) raceCamera.StartRoutine(Shake());
}

// Moves offsetCurrent through short legs around the target offset. If the routine is cut off,
// RoutinesStopped must clear isShaking, or later hits would be ignored.
engine::Routine RaceCameraFollowModule::Shake() {
    const RaceCameraRaceSettings r = raceCamera.RaceSettings();
    isShaking = true;
    float radius = r.shakeRadius;
    // A time of 0.5 with 5 shakes gives legs of 0.1 seconds. A count of zero or less gives no
    // legs.
    const float legTime = r.shakesCount > 0 ? r.shakeTime / r.shakesCount : 0;
    // An authored count beyond any sensible shake still ends.
    const int legs = static_cast<int>(std::ceil(std::min(r.shakesCount, 10000.0f)));
    for (int i = 0; i < legs; ++i) {
        engine::Vector3 goal = r.targetOffset;
        // The last leg heads home: with 5 shakes, legs 0 to 3 go to random points and leg 4 to the
        // target offset.
        if (i < r.shakesCount - 1) goal = r.targetOffset + engine::RandomSphere::OnUnitSphere() * radius;
        const engine::Vector3 start = offsetCurrent;
        float t = 0;
        while (t < legTime) {
            offsetCurrent = Lerp(start, goal, t / legTime);
            t += engine::Time::FixedDeltaTime();
            co_yield engine::WaitForFixedUpdate{};
        }
        radius *= r.shakeRadiusReduce;
    }
    isShaking = false;
}
