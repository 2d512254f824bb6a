/** @file race_camera_module_during_brake_race.cpp The brake race follow step. */
#include "race/screens/camera/race_camera_module_during_brake_race.h"

#include <cmath>

#include "car/drive/car_control.h"
#include "car/drive/nitro_active_event.h"
#include "core/event_dispatcher.h"
#include "engine/angle_math.h"
#include "engine/random.h"
#include "engine/rotation.h"
#include "engine/rotation_interpolation.h"
#include "engine/time.h"
#include "race/screens/camera/camera_shot_math.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera.h"

using engine::Mathf::Lerp;
using engine::Mathf::LerpAngle;

namespace {

// The yaw is taken from the blended rotation, not from two averaged yaw numbers, which would go
// wrong where angles wrap at 360.
float HalfwayHeading(const CarControl& car) {
    return CameraShotMath::Euler(engine::Rotation::Lerp(car.mainRotation, car.trajectoryRotation, 0.5f)).y;
}

}  // namespace

// Starts no routine: LateStep does all the moving. The present pose seeds the angles and distance,
// so the first step eases from it.
void RaceCameraModuleDuringBrakeRace::Start() {
    if (isActive) return;
    isActive = true;
    AdoptParameters();
    const engine::Vector3 e = CameraShotMath::Euler(rotation);
    xAngle = desiredXAngle = e.x;
    zAngle = desiredZAngle = e.z;
    yAngle = desiredYAngle = e.y;
    const RaceCameraRaceSettings& s = raceCamera.RaceSettings();
    fovRaceDesired = raceCamera.FitFov(s.fovDefault);
    if (CarControl* car = Target()) {
        offsetCurrent = s.targetOffset + engine::Vector3{1, 0, 0} * CameraTarget::DriftShare(*car);
        // Uses the same followed point as CalculatePositionAndRotation; a different one would make
        // the distance jump on the first step.
        distanceCurrent = engine::Vector3::Distance(car->mainPositionFinal + car->mainRotation * offsetCurrent, position);
        if (car->carEvents) {
            nitroSource_ = car->carEvents;
        nitroCar_ = car->GetHandle();
            nitroSource_->AddListener(NitroActiveEvent::ID,
                                      Events::EventHandler::Bind(this, &RaceCameraModuleDuringBrakeRace::OnNitroEventHandler));
        }
    }
    raceCamera.SetFollowing(true);
}

void RaceCameraModuleDuringBrakeRace::Stop() {
    if (!isActive) return;
    isActive = false;
    raceCamera.SetFollowing(false);
    RemoveListener();
}

// Runs whether or not Stop did; a second removal finds nitroSource_ null and does nothing.
void RaceCameraModuleDuringBrakeRace::Destroy() { RemoveListener(); }

void RaceCameraModuleDuringBrakeRace::RemoveListener() {
    // The raw dispatcher pointer is used only while the car's handle still resolves and its object
    // is not on the way out.
    if (nitroSource_ && nitroCar_ && !nitroCar_->gameObject().IsPendingDestroy())
        nitroSource_->RemoveListener(NitroActiveEvent::ID,
                                     Events::EventHandler::Bind(this, &RaceCameraModuleDuringBrakeRace::OnNitroEventHandler));
    nitroSource_ = nullptr;
    nitroCar_.Reset();
}

void RaceCameraModuleDuringBrakeRace::Modify() {
    if (!isActive) return;
    CarControl* car = Target();
    if (!car) return;
    const RaceCameraRaceSettings& r = raceCamera.RaceSettings();
    xAngle = desiredXAngle = r.xAngle;
    yAngle = desiredYAngle = r.yAngle + HalfwayHeading(*car);
    // The oversized step lets distance and offset reach their goals in one call, as long as Lerp
    // limits its weight to 1. Pitch and heading are set directly above, and the roll is kept.
    CalculatePositionAndRotation(1000);
}

void RaceCameraModuleDuringBrakeRace::LateStep() {
    CarControl* car = Target();
    // After the finish the pose simply stays where the last step left it.
    if (!car || car->isFinished) return;
    const RaceCameraRaceSettings& r = raceCamera.RaceSettings();
    if (time >= angleTimeTotal) {
        time = 0;
        // Wraps the pitch addition into 0 to below 3.5 degrees: 3 plus a draw of 2.5 makes 5.5,
        // which becomes 2.
        angleAddition = std::fmod(angleAddition + engine::Random::Range(2.0f, 5.5f), 3.5f);
    }
    // A standing car gets no jitter: at speed 0 the base pitch returns at once, while a moving car
    // first comes within 1 degree of its last goal.
    if (totalTime < nextWaitTime && car->speed > 0) desiredXAngle = r.xAngle + angleAddition;
    else if (std::abs(CameraShotMath::Euler(rotation).x - desiredXAngle) < 1 || car->speed == 0) desiredXAngle = r.xAngle;
    // With nextWaitTime 10 and waitTime 2, the calm lasts from 10 to 12. Jitter then returns until
    // a new time between 15 and 17.
    if (totalTime > nextWaitTime + waitTime) {
        nextWaitTime = totalTime + engine::Random::Range(3.0f, 5.0f);
        waitTime = engine::Random::Range(1.0f, 3.0f);
    }
    const float wheel = CameraTarget::WheelAngle(*car), max = CameraTarget::WheelAngleMax(*car);
    // The roll opposes the wheel: a wheel at -10 of 40 with multiplier 2 gives plus half of
    // axisZAngleMax. A car without a wheel range stays level.
    desiredZAngle = max != 0 ? -engine::Mathf::Sign(wheel) * Lerp(0, r.axisZAngleMax, std::abs(wheel) * r.axisZAngleMultiplier / max) : 0;
    // This step runs once per drawn frame, so it uses the frame time, not the physics step.
    const float dt = engine::Time::DeltaTime();
    time += dt;
    totalTime += dt;
    desiredYAngle = r.yAngle + HalfwayHeading(*car);
    // The car's pitch is added to the goal here and not stored, so desiredXAngle can be compared
    // and reset without it.
    xAngle = LerpAngle(xAngle, desiredXAngle + CameraShotMath::Euler(car->mainRotation).x, dt * r.rotationDampeningX);
    yAngle = LerpAngle(yAngle, desiredYAngle, dt * r.rotationDampeningY);
    zAngle = LerpAngle(zAngle, desiredZAngle, dt * r.rotationDampeningZ);
    fov = Lerp(fov, fovRaceDesired, 2 * dt);
    // Comes last because it builds the pose from the angles eased above.
    CalculatePositionAndRotation(dt);
}

void RaceCameraModuleDuringBrakeRace::CalculatePositionAndRotation(float dt) {
    CarControl* car = Target();
    if (!car) return;
    const RaceCameraRaceSettings& r = raceCamera.RaceSettings();
    rotation = engine::Rotation::Euler(xAngle, yAngle, zAngle);
    // With limits of 4 and 10, speed 25 wants 5.5, and from speed 100 on it is 10. Sorting the
    // limits keeps std::clamp valid if the settings hold them reversed.
    const float wanted = std::clamp(r.minDistance + car->speed / 100 * (r.maxDistance - r.minDistance),
                                    std::min(r.minDistance, r.maxDistance), std::max(r.minDistance, r.maxDistance));
    // Speeds up the approach when the camera lags: 25 units against a maximum of 10 gives 2.5
    // times the rate, within 1 to 3.
    const float k = r.maxDistance != 0 ? std::clamp(std::abs(distanceCurrent / r.maxDistance), 1.0f, 3.0f) : 1.0f;
    distanceCurrent = Lerp(distanceCurrent, wanted, r.positionDampening * k * dt);
    offsetCurrent = Lerp(offsetCurrent, r.targetOffset + engine::Vector3{1, 0, 0} * CameraTarget::DriftShare(*car), dt);
    // The camera sits straight behind the followed point along its own view, so the point stays
    // centred whatever the angles.
    position = car->mainPositionFinal + car->mainRotation * offsetCurrent - (rotation * engine::Vector3{0, 0, 1}) * distanceCurrent;
}

void RaceCameraModuleDuringBrakeRace::OnNitroEventHandler(NitroActiveEvent& e) {
    const RaceCameraRaceSettings& r = raceCamera.RaceSettings();
    // Sets only the goal; LateStep closes the gap by a share of 2 * dt, about 3 percent per frame
    // at 60 frames per second.
    fovRaceDesired = raceCamera.FitFov(e.Active ? r.fovNitro : r.fovDefault);
}
