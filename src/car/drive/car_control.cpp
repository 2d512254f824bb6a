/** @file car_control.cpp Shifting, pulling and braking. */
#include "car/drive/car_control.h"

#include <algorithm>
#include <cmath>

#include "car/drive/automatic_driver_module.h"
#include "car/drive/car_jump_animations_asset.h"
#include "car/drive/car_race.h"
#include "car/drive/car_sound.h"
#include "car/drive/lane_steering.h"
#include "car/drive/nitro_car_modifier.h"
#include "car/drive/race_phase_changed_event.h"
#include "car/look/car.h"
#include "car/look/car_events.h"
#include "car/track/brake_trigger.h"
#include "car/track/player_hint_trigger.h"
#include "car/track/ramp_control.h"
#include "car/track/trajectory.h"
#include "car/track/trajectory_controller.h"
#include "core/event_dispatcher.h"
#include "core/event_manager.h"
#include "core/layers.h"
#include "core/tags.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"

namespace {

/// Metres ahead of the car the heading aims at.
constexpr float kAimDistance = 5;

/// The time on the line nearest the position, searched from `from` on and refined along the
/// segment so a car moved onto the line keeps its place to the centimetre, not to the point.
float NearestTime(const Trajectories::Trajectory& line, const engine::Vector3& position, float from) {
    // The search starts two points behind the last time, because the refinement below may have put
    // that time past its nearest point. With 100 points, a time of 0.5 is searched from 0.48.
    const float t = line.GetClosestTime(position, std::max(0.0f, from - 2.0f / static_cast<float>(line.Count)));
    // A line without length would make the division below fail.
    if (!(line.Distance > 0)) return t;
    const int index = line.GetIndexAtTime(t);
    const float along = engine::Vector3::Dot(position - line.GetPointByIndex(index), line.GetDirectionByIndex(index));
    // On a line of 1000 m with 100 points a segment is 10 m, so a car 4 m past its nearest point
    // gets 0.004 added to the time. The clamp limits the correction to one segment either way.
    const float segment = line.Distance / static_cast<float>(line.Count);
    return std::clamp(t + std::clamp(along, -segment, segment) / line.Distance, 0.0f, 1.0f);
}

/// Metres to the right of travel at the time: the segment's own right, as the lane's queries use.
engine::Vector3 RightAt(const Trajectories::Trajectory& line, float time) {
    const int index = line.GetIndexAtTime(time);
    return line.GetPointWithOffsetByIndex(index, 1) - line.GetPointByIndex(index);
}

/// The point beside the line at the time, between its points (the line's own offset query
/// answers by point, which would move a car in steps of the point spacing).
engine::Vector3 PointBeside(const Trajectories::Trajectory& line, float time, float offset) {
    return line.GetPointAtTime(time) + RightAt(line, time) * offset;
}

}  // namespace

void CarControl::SetParams(const CarParams& params) {
    params_ = params;
    wheelAngleMax = params_.wheelAngleMax;
    // The new gearbox may have fewer gears: index 5 becomes 3 with four gears, and 0 with none.
    currentGearIndex = std::clamp(currentGearIndex, 0, std::max(0, params_.transmission.NumOfGears() - 1));
}

void CarControl::RecalculateParams(float power, float nitro, float grip, float gearbox, float weight) {
    params_.Recalculate(power, nitro, grip, gearbox, weight);
    // Goes back through `SetParams` so that the wheel lock and the gear index follow the changed
    // values.
    SetParams(params_);
}

// Clears the state of a run but not the car's place, lane or parameters, which have their own
// setters. A car that is to start over must also be put back on its line.
void CarControl::ResetParams() {
    currentGearIndex = 0;
    speed = acceleration = gearChangeTimeout = braking = runTime = metersDriven = 0;
    // A restart's launch gets the slip of its own start lights only.
    startSlipTime = 0;
    nitroBurning = isStarted = isFinished = isFalseStart = isOverrunning = false;
    finishElapsedTime = kNotFinished;
    for (auto& m : carModifiers) m->Stop();
    // Comes before the drift fields are cleared, because `EndDrift` writes the last side and the
    // time since the drift; it also turns the smoke off.
    if (isDrifting) EndDrift();
    driftLeftRequest = driftRightRequest = false;
    DriftingCounter = zigZagCount = lastDriftSide_ = 0;
    driftPoints = drifMetersContinuous = drifMetersContinuousMax = drifMetersTotal = driftingForcedAngle = 0;
    // A time this long keeps the first drift after a reset from counting as a zigzag.
    sinceDriftEnd_ = 1e9f;
    // The value -1 marks a car on the road; 0 and above is the time spent in the air.
    jumpClock_ = -1;
    bodyPitch = bodyRoll = wheelAngle = 0;
    brakeZone_ = {};
    inBrakeZone_ = false;
    brakeResultSpeed = 0;
    driftZonesLeft_ = driftZonesRight_ = nitroZones_ = 0;
}

// With no gears it returns an empty gear that lives as long as the program, so callers can hold
// the reference without a check.
const Gear& CarControl::CurrentGear() const {
    static const Gear none{};
    const auto& gears = params_.transmission.gears;
    return currentGearIndex >= 0 && currentGearIndex < static_cast<int>(gears.size())
               ? gears[static_cast<std::size_t>(currentGearIndex)]
               : none;
}

void CarControl::ApplyTransmission(int gearIndex) {
    // A shift still under way blocks the next one, up or down.
    if (gearIndex < 0 || gearIndex >= params_.transmission.NumOfGears() || gearChangeTimeout > 0) return;
    // Shifting up costs `gearboxTime` without engine pull; shifting down takes effect at once.
    if (gearIndex > currentGearIndex) {
        gearChangeTimeout = params_.gearboxTime;
        if (carEvents) carEvents->Dispatch(kGearChangeSound);
    }
    currentGearIndex = gearIndex;
    acceleration = 0;
}

float CarControl::SpeedAfterHit(float speed, float damage, float collision) {
    if (!std::isfinite(damage) || damage <= 0) return speed;
    // The floor keeps the division below from meeting zero or a negative strength.
    const float c = std::isfinite(collision) ? std::max(collision, 0.01f) : 0.01f;
    // Damage of 10 against a strength of 20 takes 10 / 40, a quarter of the speed. Damage of twice
    // the strength or more stops the car, and the clamp keeps the speed from turning negative.
    return speed * (1 - std::clamp(damage / (2 * c), 0.0f, 1.0f));
}

float CarControl::ApplyHit(float damage) {
    const float before = speed;
    speed = SpeedAfterHit(speed, damage, params_.collision);
    return before - speed;
}

// The plain step drives and follows the lane only; nitro, drifts, jumps and wheels need
// `StepRaceCar`.
void CarControl::FixedUpdate() {
    if (!isCalcPhysics) return;
    StepDrive(engine::Time::FixedDeltaTime());
    if (followsTrajectory) StepTrack(engine::Time::FixedDeltaTime());
}

namespace {
std::vector<CarControl*>& Enlisted() {
    // Built on first use, so the list exists whichever car is enabled first.
    static std::vector<CarControl*> cars;
    return cars;
}
}  // namespace

const std::vector<CarControl*>& CarControl::RaceCars() { return Enlisted(); }

void CarControl::OnEnable() {
    // Cars that do not follow a trajectory stay off the list and do not hear the race phase
    // through this class.
    if (!followsTrajectory) return;
    Enlisted().push_back(this);
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &CarControl::OnRacePhase));
    listening_ = true;
}

void CarControl::OnDisable() {
    // The list holds plain pointers, so a car has to leave it here before it goes away. Erasing a
    // car that was not listed does nothing.
    std::erase(Enlisted(), this);
    if (!listening_) return;
    listening_ = false;
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &CarControl::OnRacePhase));
}

void CarControl::OnRacePhase(Events::Event& e) {
    // The cast relies on this handler being bound to the phase event alone. The check keeps a
    // repeated `Go` from starting a running car again.
    if (static_cast<RacePhaseChangedEvent&>(e).Phase == RacePhase::Go && !isStarted) StartRace();
}

void CarControl::TickModifiers(float seconds) {
    for (auto& m : carModifiers)
        if (m->TicksWithCar()) m->Tick(seconds);
}

// The order matters: a vanished brake zone and the nitro state must be settled before `StepDrive`
// reads them, and the drift, jump and body angles before `StepTrack` places the car with them.
void CarControl::StepRaceCar(bool wantsNitro, float seconds) {
    if (isJumping()) steering = 0;  // no grip to steer by in the air
    StepBrakeZone();
    StepNitro(wantsNitro, seconds);
    StepDrive(seconds);
    StepDrift(seconds);
    StepJump(seconds);
    // The body squats under the pull and leans out of the turn.
    const float pitch = std::clamp(acceleration * 0.1f, 0.0f, 2.0f);
    const float top = params_.speedMax > 0 ? std::clamp(speed / params_.speedMax, 0.0f, 1.0f) : 0.0f;
    // In the air the nose rises at take-off and falls to the landing.
    const float air = isJumping() ? jumpPitch_ * (1 - 2 * std::clamp(jumpClock_ / jumpDuration_, 0.0f, 1.0f)) : 0.0f;
    // With a jump pitch of 10 the nose is at 10 degrees on take-off, 0 halfway and -10 on landing,
    // plus the squat from the pull.
    bodyPitch = air + pitch;
    // Full steering at top speed leans the body 2 degrees, at half that speed 1 degree, and at a
    // standstill none.
    bodyRoll = std::clamp(steering, -1.0f, 1.0f) * 2.0f * top;
    StepTrack(seconds);
    StepWheels(seconds, true);
}

// --- zones ---------------------------------------------------------------------------------

void CarControl::OnTriggerEnter(engine::BoxCollider& other) { OnZone(other.gameObject(), true); }

void CarControl::OnTriggerExit(engine::BoxCollider& other) { OnZone(other.gameObject(), false); }

void CarControl::OnCollisionEnter(const engine::Collision& collision) {
    // A ramp is solid: it is the only solid body the control itself answers.
    if (collision.gameObject && collision.gameObject->CompareTag(Tags::RAMP)) OnZone(*collision.gameObject, true);
}

// The finish and ramps are told by tag and end the call. Hint and brake zones are told by their
// components and checked one after the other, so one object can act as both.
void CarControl::OnZone(engine::GameObject& zone, bool entered) {
    if (zone.CompareTag(Tags::FINISH_POINT)) {
        if (entered) Finish();
        return;
    }
    if (zone.CompareTag(Tags::RAMP)) {
        if (!entered) return;
        const auto* ramp = zone.GetComponent<RampControl>();
        Jump(ramp ? ramp->data.get() : nullptr);
        return;
    }
    const int step = entered ? 1 : -1;
    // Counting lets zones overlap: on leaving one of two nitro zones the other still holds. The
    // floor at 0 covers an exit that arrives after `ResetParams` has cleared the counts.
    const auto count = [step](int& zones) { zones = std::max(0, zones + step); };
    if (auto* hint = zone.GetComponent<PlayerHintTrigger>()) {
        if (zone.CompareTag(Tags::NITRO)) count(nitroZones_);
        // A negative direction means a left drift zone; zero and above means a right one.
        if (zone.CompareTag(Tags::DRIFT)) count(static_cast<int>(hint->TrackDirection) < 0 ? driftZonesLeft_ : driftZonesRight_);
    }
    if (auto* brake = zone.GetComponent<BrakeTrigger>()) {
        if (entered) {
            // Kept as a handle, since the zone can be destroyed under the car; `StepBrakeZone`
            // notices when it is gone.
            brakeZone_ = brake->GetHandle<BrakeTrigger>();
            inBrakeZone_ = true;
            // The rate that brings the speed down to the zone's over its depth, from here.
            braking = brake->CalculateBrakingByCurrentSpeed(speed);
            // When the zone yields no usable rate, NaN included, but the car is still too fast, it
            // brakes as hard as it can.
            if (!(braking > 0) && speed > brake->resultSpeed) braking = params_.maxBraking;
            brakeResultSpeed = brake->resultSpeed;
        } else if (brakeZone_.Get() == brake) {
            // Reached only for the zone that brakes the car now. If a second zone took over in the
            // meantime, leaving the first does not cancel its braking.
            brakeZone_ = {};
            inBrakeZone_ = false;
            braking = 0;
        }
    }
}

void CarControl::StepBrakeZone() {
    // The zone went away under the car without an exit: the braking ends with it.
    if (!inBrakeZone_ || brakeZone_.Get()) return;
    inBrakeZone_ = false;
    braking = 0;
}

void CarControl::Finish() {
    // The first finish counts; touching the finish again leaves the stored time alone.
    if (!IsRunning()) return;
    const ICarRace* race = ICarRace::Current();
    // The race's time is preferred, and the car's own running time stands in when no race is
    // registered.
    finishElapsedTime = race ? race->TrackTime() : runTime;
    isFinished = true;
    if (isDrifting) EndDrift();
}

// --- jumps ---------------------------------------------------------------------------------

void CarControl::Jump(const CarJumpAnimationsAsset* data) {
    if (!data || !data->Valid()) {
        engine::Log::Error(std::string("[CarControl] '") + (IsDestroyed() ? "car" : gameObject().name()) +
                           "' touched a ramp without jump data; it does not jump.");
        return;
    }
    // A ramp touched in the air must not restart the jump.
    if (isJumping()) return;
    jumpClock_ = 0;
    jumpDuration_ = data->duration;
    jumpHeight_ = data->height;
    jumpPitch_ = data->pitch;
    OnJumped();
}

void CarControl::StepJump(float seconds) {
    if (!isJumping()) return;
    jumpClock_ += seconds;
    if (jumpClock_ < jumpDuration_) return;
    jumpClock_ = -1;
    // The landing strikes sparks off the road, with the crash's sound.
    if (ICarSound* sound = ICarSound::Of(gameObject())) sound->PlayBorderCrash();
}

// --- drifting ------------------------------------------------------------------------------

void CarControl::StepDrift(float seconds) {
    int want = 0;
    if (driftLeftRequest && driftRightRequest) {
        // Both requests together mean a change of side: a car drifting left (-1) gets 1. Without a
        // drift the right side is tried first, then the left.
        want = isDrifting ? -driftSide : IsDriftAllowed(1) ? 1 : IsDriftAllowed(-1) ? -1 : 0;
    } else {
        want = driftLeftRequest ? -1 : driftRightRequest ? 1 : 0;
    }
    if (!IsRunning()) want = 0;

    // A drift also ends when its side is no longer allowed, even while the request is held. The
    // next check can then start the other side in the same step.
    if (isDrifting && (want == 0 || !IsDriftAllowed(driftSide))) EndDrift();
    if (want != 0 && want != driftSide && IsDriftAllowed(want)) {
        // A direct change of side counts, and so does the opposite side begun within
        // `kZigZagWindow` of the last drift's end. The second case also covers a drift that the
        // check above has just ended.
        const bool zigZag = isDrifting || (lastDriftSide_ == -want && sinceDriftEnd_ <= kZigZagWindow);
        if (isDrifting) EndDrift();
        if (zigZag) ++zigZagCount;
        StartDrift(want);
    }
    // The requests are set to the drift that runs. A held drift thus carries on by itself, and a
    // new request for the other side makes both true, which is read as a change on the next step.
    driftLeftRequest = driftSide < 0;
    driftRightRequest = driftSide > 0;

    const float target = static_cast<float>(driftSide) * kDriftAngle;
    const float turn = kDriftAngleRate * seconds;
    // The angle moves towards its target by at most `turn` and stops exactly on it. This also runs
    // after a drift, so the body swings back to 0.
    driftingForcedAngle = std::clamp(target, driftingForcedAngle - turn, driftingForcedAngle + turn);
    if (!isDrifting) {
        sinceDriftEnd_ += seconds;
        return;
    }
    const float metres = speed * seconds;
    drifMetersContinuous += metres;
    drifMetersContinuousMax = std::max(drifMetersContinuousMax, drifMetersContinuous);
    drifMetersTotal += metres;
    // A point a metre at the full drift angle, fewer while the body swings into it.
    driftPoints += metres * std::fabs(driftingForcedAngle) / kDriftAngle;
    DriftingCounter = static_cast<int>(std::floor(driftPoints));
}

void CarControl::StartDrift(int side) {
    isDrifting = true;
    driftSide = side;
    // The unbroken stretch starts again with each drift, a zigzag's new side included; the maximum
    // and the total carry on.
    drifMetersContinuous = 0;
    if (carEvents) {
        SmokePlayEvent smoke(true);
        carEvents->Dispatch(smoke);
    }
    for (const auto& notify : DriftActivated)
        if (notify) notify();
}

void CarControl::EndDrift() {
    isDrifting = false;
    // The side must be saved before it is cleared, since the zigzag check compares the next drift
    // with it.
    lastDriftSide_ = driftSide;
    driftSide = 0;
    sinceDriftEnd_ = 0;
    if (carEvents) {
        SmokePlayEvent smoke(false);
        carEvents->Dispatch(smoke);
    }
}

void CarControl::StepWheels(float seconds, bool steer) {
    // Front wheels follow the steering; in a drift they counter-steer at full lock.
    if (steer)
        wheelAngle = isDrifting ? -static_cast<float>(driftSide) * wheelAngleMax
                                : std::clamp(steering, -1.0f, 1.0f) * wheelAngleMax;
    if (params_.wheelRadius > 0) {
        constexpr float kDegrees = 57.2957795f;
        // At 10 m/s, with a step of 0.02 s and a radius of 0.4 m, the wheel turns 0.5 radians,
        // about 28.6 degrees. The remainder keeps the angle small, so small steps do not get lost
        // in a large float.
        wheelSpinAngle = std::fmod(wheelSpinAngle + speed * seconds / params_.wheelRadius * kDegrees, 360.0f);
    }
    if (carLook) carLook->SetSteerAndSpin(wheelAngle, wheelSpinAngle);
}

void CarControl::StepNitro(bool wantsNitro, float seconds) {
    auto* nitro = GetCarModifier<NitroCarModifier>();
    if (!nitro) {
        nitroBurning = false;
        return;
    }
    // A wish before the start or after the finish is ignored, but the tank is still updated below.
    if (wantsNitro && IsRunning()) nitro->Start();
    nitro->Update(seconds);
    // Copied after the update, so a burn that begins in this step already pushes in the
    // `StepDrive` that follows.
    nitroBurning = nitro->Enabled();
}

void CarControl::SetTrack(std::shared_ptr<const Trajectories::Trajectory> central,
                          std::vector<std::shared_ptr<const Trajectories::Trajectory>> lanes, int lane) {
    centralTrajectory = std::move(central);
    laneTrajectories = std::move(lanes);
    // A lane number outside the list moves to the nearest one. With no lanes the index is 0 and
    // the trajectory null, which `TrackUsable` catches.
    laneIndex = std::clamp(lane, 0, std::max(0, static_cast<int>(laneTrajectories.size()) - 1));
    trajectory = laneTrajectories.empty() ? nullptr : laneTrajectories[static_cast<std::size_t>(laneIndex)];
    currentTrajectoryOffset = 0;
    trackLogged_ = false;
    // One search start per lane, back at the beginning because the old times belonged to other
    // lines.
    laneTimes_.assign(laneTrajectories.size(), 0);
    if (auto* lines = Trajectories::TrajectoryController::Instance()) jitterTrajectory = lines->JitterTrajectory();
}

bool CarControl::TrackUsable() {
    if (trajectory && trajectory->Count >= 2) return true;
    // Logged once for each track; `SetTrack` clears the flag.
    if (!trackLogged_) {
        trackLogged_ = true;
        engine::Log::Error(std::string("[CarControl] '") + (IsDestroyed() ? "car" : gameObject().name()) +
                           "' has " + (trajectory ? "a lane of fewer than two points" : "no lane") +
                           "; it stands at its start.");
    }
    return false;
}

void CarControl::ResetPositionAndRotation(float time) {
    // Puts the car back on the lane's own line, while `SetPositionAndRotation` keeps the sideways
    // offset.
    currentTrajectoryOffset = 0;
    Place(time, false);
}

void CarControl::SetPositionAndRotation(float time) { Place(time, false); }

void CarControl::MoveTo(float time) { Place(time, true); }

float CarControl::MetresOnLane(float from, float to) const {
    // Times are shares of the lane's length: from 0.25 to 0.30 on 2000 m is 100 m, and going
    // backwards gives a negative distance.
    return trajectory ? (to - from) * trajectory->Distance : 0.0f;
}

void CarControl::Place(float time, bool sweep) {
    if (!TrackUsable()) return;
    trajectoryTime = std::clamp(std::isfinite(time) ? time : 0.0f, 0.0f, 1.0f);
    const auto& lane = *trajectory;
    mainPositionFinal = PointBeside(lane, trajectoryTime, currentTrajectoryOffset);
    trajectoryRotation = lane.GetRotationByIndex(lane.GetIndexAtTime(trajectoryTime));
    // The heading comes from a point a few metres on, with the same offset, so the car turns
    // smoothly instead of jumping from one segment's direction to the next.
    const float aimTime = lane.AdvanceTrackTime(trajectoryTime, kAimDistance);
    const engine::Vector3 aim = PointBeside(lane, aimTime, currentTrajectoryOffset);
    // At the end of the line there is nothing ahead to aim at: the line's own heading holds.
    mainRotation = aimTime > trajectoryTime && aim != mainPositionFinal
                       ? engine::Quaternion::LookRotation(aim - mainPositionFinal)
                       : trajectoryRotation;
    // Progress is measured on the central line, which makes cars in different lanes comparable. It
    // is taken from the road position, before the body is lifted.
    if (centralTrajectory && centralTrajectory->Count >= 2)
        trackProgressTime = NearestTime(*centralTrajectory, mainPositionFinal, trackProgressTime);
    // The road's bumps and the jump lift the body, the drift turns it and it pitches and rolls
    // on its springs; the car's object (its box) stays on the road.
    roadPosition_ = mainPositionFinal;
    roadRotation_ = mainRotation;
    bodyLift_ = 0;
    // The bump is the height difference of the two lines at the same progress: 10.05 against 10.00
    // lifts the body by 0.05.
    if (centralTrajectory && centralTrajectory->Count >= 2 && jitterTrajectory && jitterTrajectory->Count >= 2)
        bodyLift_ += jitterTrajectory->GetPointAtTime(trackProgressTime).y - centralTrajectory->GetPointAtTime(trackProgressTime).y;
    if (isJumping()) {
        const float u = std::clamp(jumpClock_ / jumpDuration_, 0.0f, 1.0f);
        // A parabola that is 0 at both ends and reaches the full height halfway: at a quarter of
        // the jump it gives 4 * 0.25 * 0.75, three quarters of the height.
        bodyLift_ += 4 * jumpHeight_ * u * (1 - u);
    }
    // Nose up is a negative turn about the car's right.
    bodyRotation_ = engine::Quaternion::Euler(-bodyPitch, driftingForcedAngle, bodyRoll);
    // From here on the main pose is the lifted and turned body's; the road pose stays in
    // `roadPosition_` and `roadRotation_`.
    mainPositionFinal.y += bodyLift_;
    mainRotation = engine::Quaternion::Product(roadRotation_, bodyRotation_);
    ApplyPose(sweep);
}

void CarControl::ApplyPose(bool sweep) {
    if (IsDestroyed()) return;
    if (carLook && carLook->body()) {
        auto& body = carLook->body()->transform();
        // The body hangs under the car's object, so it takes only the lift and the extra turn, not
        // the place on the road.
        body.localPosition = {0, bodyLift_, 0};
        body.localRotation = bodyRotation_;
    }
    // A car with a body moves it, so its box sweeps the way it drove; a placement teleports.
    if (auto* body = OwnRigidbody(); body && body->isKinematic) {
        if (sweep) {
            body->MovePosition(roadPosition_);
            body->MoveRotation(roadRotation_);
            // The transform is left to the body here; writing it as well would turn the sweep into
            // a jump.
            return;
        }
        body->SetPose(roadPosition_, roadRotation_);
    }
    auto& t = gameObject().transform();
    t.localPosition = roadPosition_;
    t.localRotation = roadRotation_;
}

engine::Rigidbody* CarControl::OwnRigidbody() {
    // The kept handle saves a search on each step, and once the body is gone the component is
    // looked up again.
    if (auto* kept = rigidbody_.Get()) return kept;
    auto* found = gameObject().GetComponent<engine::Rigidbody>();
    rigidbody_ = LiveComponent<engine::Rigidbody>(found, found);
    return found;
}

void CarControl::StepTrack(float seconds) {
    if (!(seconds > 0) || !TrackUsable()) return;
    // Kept local, because a change of lane below replaces it with the time on the neighbour's
    // line.
    float time = trajectory->AdvanceTrackTime(trajectoryTime, speed * seconds);

    // One broken lane switches sideways steering off for all; the car then goes on with its
    // present lane and offset.
    const bool lanesUsable = std::all_of(laneTrajectories.begin(), laneTrajectories.end(),
                                         [](const auto& lane) { return lane && lane->Count >= 2; });
    if (laneTrajectories.size() > 1 && lanesUsable && IsRunning()) {
        // Where every lane runs beside the car, as offsets right of its own lane.
        const engine::Vector3 here = trajectory->GetPointAtTime(time);
        const engine::Vector3 right = RightAt(*trajectory, time);
        std::vector<float>& offsets = laneOffsets_;
        offsets.assign(laneTrajectories.size(), 0);
        for (std::size_t i = 0; i < laneTrajectories.size(); ++i) {
            const auto& lane = laneTrajectories[i];
            // Lanes differ in length through bends, so the same place has another time on each.
            // The search goes on from the lane's time in the last step.
            laneTimes_[i] = lane == trajectory ? time : NearestTime(*lane, here, laneTimes_[i]);
            offsets[i] = engine::Vector3::Dot(lane->GetPointAtTime(laneTimes_[i]) - here, right);
        }
        LaneSteering steer{laneIndex, currentTrajectoryOffset};
        // Where lane changes are not allowed the step still runs, but with steering 0.
        steer.Step(offsets, isCanDriveLeftRight ? std::clamp(steering, -1.0f, 1.0f) : 0.0f, params_.control, seconds);
        if (steer.lane != laneIndex) {
            // Onto the neighbour's line, keeping the car where it is.
            const auto next = static_cast<std::size_t>(steer.lane);
            laneIndex = steer.lane;
            trajectory = laneTrajectories[next];
            time = laneTimes_[next];
            // With the neighbour 3 m to the right and the car 1.6 m to the right of its old line,
            // the new offset is -1.4, which is the same spot on the road.
            currentTrajectoryOffset = steer.offset - offsets[next];
        } else {
            currentTrajectoryOffset = steer.offset;
        }
    }
    Place(time, true);
}

void CarControl::StepDrive(float seconds) {
    if (!(seconds > 0)) return;
    // Runs before the check for a running car, so a shift begun before the finish still completes.
    if (gearChangeTimeout > 0) gearChangeTimeout = std::max(0.0f, gearChangeTimeout - seconds);
    if (!IsRunning()) return;
    runTime += seconds;

    if (!isManualTransmissionControl) {
        const int last = params_.transmission.NumOfGears() - 1;
        // At most one shift a step: up on reaching the gear's top speed, down below its minimum.
        // `ApplyTransmission` refuses while an earlier shift is under way.
        if (currentGearIndex < last && speed >= CurrentGear().MaxSpeed) {
            ApplyTransmission(currentGearIndex + 1);
        } else if (currentGearIndex > 0 && speed < CurrentGear().MinSpeed) {
            ApplyTransmission(currentGearIndex - 1);
        }
    }

    // Read after the shift, so the rest of the step works with the new gear.
    const Gear& gear = CurrentGear();
    // A shift cuts the engine's pull and the launch slip halves it, but nitro is added afterwards
    // and pushes in full through both.
    float pull = gearChangeTimeout > 0 ? 0 : gear.MaxAcceleration * std::clamp(throttle, 0.0f, 1.0f);
    if (runTime <= startSlipTime) pull *= 0.5f;
    if (nitroBurning) pull += gear.NitroAcceleration;
    acceleration = pull;

    // With a gear top of 50, going from 49.9 to 50.3 ends at 50. A car already at 60 in that gear
    // keeps 60 instead of gaining, and can still be braked below it.
    float next = speed + pull * seconds;
    // Braking replaces the pull altogether and stops at the zone's speed: with a target of 15, a
    // step from 15.1 to 14.9 ends at 15. At or below the target the car pulls as usual.
    if (braking > 0 && speed > brakeResultSpeed) next = std::max(brakeResultSpeed, speed - braking * seconds);
    // Past the gear's top the car holds it (a gear too low, nitro): it never pulls beyond.
    if (next > gear.MaxSpeed) next = std::max(gear.MaxSpeed, std::min(speed, next));
    speed = std::max(0.0f, next);
    metersDriven += speed * seconds;
}

void CarControl::FillDriverView(AutomaticDriverModule& driver) const {
    const auto* nitro = GetCarModifier<NitroCarModifier>();
    // A car without a nitro modifier reads as not full, so the driver does not ask for nitro on
    // that ground.
    driver.tankFull = nitro && nitro->Percents() >= 1;
    driver.nitroBurning = nitroBurning;
    driver.inNitroZone = isNitroHint();
    driver.canChangeLane = isCanDriveLeftRight;
    driver.slowerCarAhead = false;
    const int lanes = static_cast<int>(laneTrajectories.size());
    // The outer lanes have no neighbour on one side, so that side starts out as taken.
    bool left = laneIndex > 0, right = laneIndex < lanes - 1;
    const float metres = centralTrajectory ? centralTrajectory->Distance : 0;
    for (const CarControl* other : RaceCars()) {
        // Progress can be compared only between cars on the same central line.
        if (other == this || other->centralTrajectory != centralTrajectory) continue;
        // Progress of 0.52 against 0.50 on 1000 m is a gap of 20 m; a car behind gives a negative
        // gap.
        const float gap = (other->trackProgressTime - trackProgressTime) * metres;
        if (other->laneIndex == laneIndex && gap > 0 && gap < kLookAhead && other->speed < speed)
            driver.slowerCarAhead = true;
        // A car beside blocks its lane whatever its speed, from `kLaneBlock` behind to the same
        // distance ahead.
        if (gap > -kLaneBlock && gap < kLaneBlock) {
            if (other->laneIndex == laneIndex - 1) left = false;
            if (other->laneIndex == laneIndex + 1) right = false;
        }
    }
    // Traffic is no race car: the driver sees it along its lane and beside it, on every layer
    // but the zones' and the obstacles'.
    if (!trajectory || trajectory->Count < 2) {
        // Without a lane line there is nothing to cast along, so the answer rests on the race cars
        // alone.
        driver.leftLaneFree = left;
        driver.rightLaneFree = right;
        return;
    }
    int mask = engine::Physics::kAllLayers;
    // Layer 3, for example, clears the bit of value 8. A negative layer is skipped, because
    // shifting by it is undefined.
    for (int layer : {Layers::TRIGGERS, Layers::OBSTACLES})
        if (layer >= 0) mask &= ~(1 << layer);
    const engine::Vector3 up{0, 0.7f, 0};
    // Along the chord to the line's point that far on (or back), so a bend hides nothing.
    const auto traffic = [&](const Trajectories::Trajectory& line, float time, float from, float metres) {
        // Both ends are raised by 0.7 m, the middle height of a race car's box, so the ray runs
        // above the road.
        const engine::Vector3 start = line.GetPointAtTime(line.AdvanceTrackTime(time, from)) + up;
        const engine::Vector3 end = line.GetPointAtTime(line.AdvanceTrackTime(time, from + metres)) + up;
        engine::RaycastHit hit;
        const engine::Vector3 way = end - start;
        // At the line's end both points can coincide, which leaves no direction to cast in. The
        // hit returned must itself be traffic; another object in the way does not count as a car
        // ahead.
        return way.Magnitude() > 0 &&
               engine::Physics::Raycast(start, way, hit, way.Magnitude(), mask, true) && hit.collider &&
               hit.collider->gameObject().CompareTag(Tags::TRAFFIC);
    };
    // The ray begins `kBodyHalfLength` ahead of the car's place, not at its middle. Traffic counts
    // as slower without a look at its speed.
    if (traffic(*trajectory, trajectoryTime, kBodyHalfLength, kLookAhead)) driver.slowerCarAhead = true;
    const auto laneFree = [&](int lane) {
        const auto& line = laneTrajectories[static_cast<std::size_t>(lane)];
        if (!line || line->Count < 2) return false;
        const float beside = laneTimes_[static_cast<std::size_t>(lane)];
        // Starts `kLaneBlock` behind the car and runs twice that far, the same stretch that race
        // cars block.
        return !traffic(*line, beside, -kLaneBlock, 2 * kLaneBlock);
    };
    // The flag is tested first, which also keeps `laneFree` from indexing a lane that does not
    // exist, such as -1 beside lane 0.
    driver.leftLaneFree = left && laneFree(laneIndex - 1);
    driver.rightLaneFree = right && laneFree(laneIndex + 1);
}
