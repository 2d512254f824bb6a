/** @file brake_race_car_control.cpp The brake race car's pedals, spline and finish. */
#include "car/drive/brake_race_car_control.h"

#include <algorithm>
#include <cmath>

#include "car/drive/brake_race.h"
#include "car/drive/false_start_brake_loose_car_modifier.h"
#include "car/drive/nitro_car_modifier.h"
#include "car/drive/start_brake_player_car_modifier.h"
#include "car/drive/start_race_green_light_car_modifier.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"

// Drives the brake race's car along its spline by two pedals, from the race's `Go` to a
// standstill. Each fixed step turns the pedals into throttle and braking, lets `StepDrive` work
// out the speed, and moves the car by that speed. Modifiers that tick with the car do so by frame
// instead. The finish comes from that step or from a zone contact; both call `Finish` first, which
// stores the time, and then change the race's phase.
void BrakeRaceCarControl::InitModifiers() {
    carModifiers.clear();
    carModifiers.push_back(std::make_unique<StartBrakePlayerCarModifier>(*this));
    carModifiers.push_back(std::make_unique<StartRaceGreenLightCarModifier>(&gameObject()));
    carModifiers.push_back(std::make_unique<FalseStartBrakeLooseCarModifier>(*this));
    carModifiers.push_back(std::make_unique<NitroCarModifier>(
        carParams().nitroMaxTime, carParams().nitroRestoreSpeed, carEvents));
}

void BrakeRaceCarControl::ResetParams() {
    CarControl::ResetParams();
    if (auto* nitro = GetCarModifier<NitroCarModifier>()) nitro->ResetParams();
    requestedBrake = requestedAccelerate = false;
    inFinishZone_ = false;
    throttle = 0;
    lossYaw = 0;
    gripCoeff = 1;
    controlCoeff = 0;
    startLightsRpmPercent = 0;
    isCalcPhysics = true;
}

void BrakeRaceCarControl::OnEnable() {
    CarControl::OnEnable();
    // The flag pairs one registration with one removal, so enabling twice does not add the
    // listener twice.
    if (listening_) return;
    listening_ = true;
    EventManager::AddEventListener(kStartLightsGo, Events::EventHandler::Bind(this, &BrakeRaceCarControl::OnStartLightsGo));
}

void BrakeRaceCarControl::OnDisable() {
    CarControl::OnDisable();
    if (!listening_) return;
    listening_ = false;
    EventManager::RemoveEventListener(kStartLightsGo, Events::EventHandler::Bind(this, &BrakeRaceCarControl::OnStartLightsGo));
}

void BrakeRaceCarControl::OnStartLightsGo(Events::Event&) {
    // A `controlCoeff` of 0.4 gives 0.4 seconds of slip, during which `StepDrive` halves the
    // engine's pull.
    startSlipTime = kLaunchSlipTime * std::clamp(controlCoeff, 0.0f, 1.0f);
}

void BrakeRaceCarControl::Finish() {
    throttle = 0;
    requestedAccelerate = false;
    braking = kBrakeDeceleration;
    isFinished = true;
    const IBrakeRace* race = IBrakeRace::Current();
    // The race's clock may already run before `Go`, so the start is taken off: 12.5 on the clock
    // with a start at 3 gives 9.5. Without a race the time is 0.
    finishElapsedTime = race ? race->ElapsedTime() - race->StartTime() : 0;
}

bool BrakeRaceCarControl::SplineUsable() {
    if (trajectoryBezier && trajectoryBezier->SegmentCount() > 0) return true;
    // The check runs on every move, so the error is logged once rather than at each step.
    if (!splineLogged_) {
        splineLogged_ = true;
        engine::Log::Error("[BrakeRaceCarControl] the car has no spline; it stands where it is.");
    }
    return false;
}

void BrakeRaceCarControl::SetPositionAndRotation(float time) {
    Place(time, false);
}

void BrakeRaceCarControl::Place(float time, bool sweep) {
    if (!SplineUsable()) return;
    // A NaN would pass through the clamp unchanged, so a time that is not finite becomes the
    // spline's start first.
    trajectoryTime = std::clamp(std::isfinite(time) ? time : 0.0f, 0.0f, 1.0f);
    mainPositionFinal = trajectoryBezier->GetPoint(trajectoryTime);
    trajectoryRotation =
        engine::Quaternion::LookRotation(trajectoryBezier->GetTangent(trajectoryTime));
    // The loss turns the body only; `trajectoryRotation` keeps the spline's own heading.
    mainRotation =
        engine::Quaternion::Product(trajectoryRotation, engine::Quaternion::Euler(0, lossYaw, 0));
    if (IsDestroyed()) return;
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>(); body && body->isKinematic) {
        // A swept move is left to the body, so the transform is not written here; a plain
        // placement sets both at once.
        if (sweep) {
            body->MovePosition(mainPositionFinal);
            body->MoveRotation(mainRotation);
            return;
        }
        body->SetPose(mainPositionFinal, mainRotation);
    }
    auto& t = gameObject().transform();
    t.localPosition = mainPositionFinal;
    t.localRotation = mainRotation;
}

void BrakeRaceCarControl::MoveAlong(float metres) {
    // Written as a negation so that NaN is turned away together with zero and negative distances.
    if (!(metres > 0) || !SplineUsable()) return;
    float t = trajectoryTime;
    // The spline advances the local copy; `Place` then clamps it and stores it as
    // `trajectoryTime`.
    trajectoryBezier->MoveAlong(t, metres);
    Place(t, true);
}

void BrakeRaceCarControl::OnZone(engine::GameObject& zone, bool entered) {
    if (zone.CompareTag("Finish")) {
        inFinishZone_ = entered;
    } else if (entered && zone.CompareTag("FinishPoint") && IsRunning()) {
        inFinishZone_ = false;  // past the zone: it braked too late
        Finish();
        if (IBrakeRace* race = IBrakeRace::Current()) race->SetPhase(RacePhase::FinishStarted);
    }
}

void BrakeRaceCarControl::Update() {
    // The start roll and the false-start loss are frame animations; the nitro tank burns by step.
    TickModifiers(engine::Time::DeltaTime());
}

void BrakeRaceCarControl::FixedUpdate() {
    const float seconds = engine::Time::FixedDeltaTime();
    IBrakeRace* race = IBrakeRace::Current();
    // The phase is polled, and `isFinished` keeps a car that is already done from starting again
    // while the phase is still `Go`.
    if (!isStarted && !isFinished && race && race->Phase() == RacePhase::Go) {
        StartRace();
        if (auto* squeal = GetCarModifier<StartRaceGreenLightCarModifier>()) squeal->Start();
    }
    if (!isCalcPhysics) return;
    if (IsRunning()) {
        // A launch with too few revs bogs down: the pull comes back with the grip.
        // The brake wins over the gas, also at a standstill, where braking has nothing to take.
        throttle = requestedAccelerate && !requestedBrake ? std::clamp(gripCoeff, 0.0f, 1.0f) : 0.0f;
        // The throttle above used the grip before this growth. From 0.4 it takes 1.2 seconds to
        // reach 1, whether or not the gas is held.
        gripCoeff = std::min(1.0f, gripCoeff + kGripRecovery * seconds);
        braking = requestedBrake        ? kBrakeDeceleration
                  : requestedAccelerate ? 0.0f
                                        : kRollDeceleration;
        // `StepDrive` brakes no lower than this speed, so 0 lets the pedal bring the car to a full
        // stop.
        brakeResultSpeed = 0;
        // No nitro is asked for here; the call keeps the tank and `nitroBurning` up to date for
        // `StepDrive`.
        StepNitro(false, seconds);
        StepDrive(seconds);
    } else if (isFinished) {
        StepDrive(seconds);  // the shift timer still runs out
        // `StepDrive` leaves the speed alone once the car is finished, so the braking is done
        // here: 20 m/s is gone after 2 seconds.
        speed = std::max(0.0f, speed - kBrakeDeceleration * seconds);
    }
    MoveAlong(speed * seconds);
    StepWheels(seconds, false);
    // The exact comparison works because `StepDrive` cuts the speed off at 0 instead of letting it
    // creep towards it.
    if (IsRunning() && inFinishZone_ && speed == 0) {
        Finish();
        if (race) race->SetPhase(RacePhase::FinishStarted);
    }
}
