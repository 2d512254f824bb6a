/** @file car_control.cpp Shifting, pulling and braking. */
#include "car/drive/car_control.h"

#include <algorithm>
#include <cmath>

#include "car/drive/lane_steering.h"
#include "car/drive/nitro_car_modifier.h"
#include "core/event_dispatcher.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "race/track/trajectory.h"

namespace {

/// Metres ahead of the car the heading aims at.
constexpr float kAimDistance = 5;

/// The time on the line nearest the position, searched from `from` on and refined along the
/// segment so a car moved onto the line keeps its place to the centimetre, not to the point.
float NearestTime(const Trajectories::Trajectory& line, const engine::Vector3& position, float from) {
    const float t = line.GetClosestTime(position, std::max(0.0f, from - 2.0f / static_cast<float>(line.Count)));
    if (!(line.Distance > 0)) return t;
    const int index = line.GetIndexAtTime(t);
    const float along = engine::Vector3::Dot(position - line.GetPointByIndex(index), line.GetDirectionByIndex(index));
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
    currentGearIndex = std::clamp(currentGearIndex, 0, std::max(0, params_.transmission.NumOfGears() - 1));
}

void CarControl::ResetParams() {
    currentGearIndex = 0;
    speed = acceleration = gearChangeTimeout = braking = runTime = metersDriven = 0;
    nitroBurning = isStarted = isFinished = isFalseStart = isOverrunning = false;
    finishElapsedTime = kNotFinished;
    for (auto& m : carModifiers) m->Stop();
}

const Gear& CarControl::CurrentGear() const {
    static const Gear none{};
    const auto& gears = params_.transmission.gears;
    return currentGearIndex >= 0 && currentGearIndex < static_cast<int>(gears.size())
               ? gears[static_cast<std::size_t>(currentGearIndex)]
               : none;
}

void CarControl::ApplyTransmission(int gearIndex) {
    if (gearIndex < 0 || gearIndex >= params_.transmission.NumOfGears() || gearChangeTimeout > 0) return;
    if (gearIndex > currentGearIndex) {
        gearChangeTimeout = params_.gearboxTime;
        if (carEvents) carEvents->Dispatch(kGearChangeSound);
    }
    currentGearIndex = gearIndex;
    acceleration = 0;
}

float CarControl::SpeedAfterHit(float speed, float damage, float collision) {
    if (!std::isfinite(damage) || damage <= 0) return speed;
    const float c = std::isfinite(collision) ? std::max(collision, 0.01f) : 0.01f;
    return speed * (1 - std::clamp(damage / (2 * c), 0.0f, 1.0f));
}

float CarControl::ApplyHit(float damage) {
    const float before = speed;
    speed = SpeedAfterHit(speed, damage, params_.collision);
    return before - speed;
}

void CarControl::FixedUpdate() {
    if (!isCalcPhysics) return;
    StepDrive(engine::Time::FixedDeltaTime());
    if (followsTrajectory) StepTrack(engine::Time::FixedDeltaTime());
}

namespace {
std::vector<CarControl*>& Enlisted() {
    static std::vector<CarControl*> cars;
    return cars;
}
}  // namespace

const std::vector<CarControl*>& CarControl::RaceCars() { return Enlisted(); }

void CarControl::OnEnable() {
    if (followsTrajectory) Enlisted().push_back(this);
}

void CarControl::OnDisable() { std::erase(Enlisted(), this); }

void CarControl::StepNitro(bool wantsNitro, float seconds) {
    auto* nitro = GetCarModifier<NitroCarModifier>();
    if (!nitro) {
        nitroBurning = false;
        return;
    }
    if (wantsNitro && IsRunning()) nitro->Start();
    nitro->Update(seconds);
    nitroBurning = nitro->Enabled();
}

void CarControl::SetTrack(std::shared_ptr<const Trajectories::Trajectory> central,
                          std::vector<std::shared_ptr<const Trajectories::Trajectory>> lanes, int lane) {
    centralTrajectory = std::move(central);
    laneTrajectories = std::move(lanes);
    laneIndex = std::clamp(lane, 0, std::max(0, static_cast<int>(laneTrajectories.size()) - 1));
    trajectory = laneTrajectories.empty() ? nullptr : laneTrajectories[static_cast<std::size_t>(laneIndex)];
    currentTrajectoryOffset = 0;
    trackLogged_ = false;
    laneTimes_.assign(laneTrajectories.size(), 0);
}

bool CarControl::TrackUsable() {
    if (trajectory && trajectory->Count >= 2) return true;
    if (!trackLogged_) {
        trackLogged_ = true;
        engine::Log::Error(std::string("[CarControl] '") + (IsDestroyed() ? "car" : gameObject().name()) +
                           "' has " + (trajectory ? "a lane of fewer than two points" : "no lane") +
                           "; it stands at its start.");
    }
    return false;
}

void CarControl::ResetPositionAndRotation(float time) {
    currentTrajectoryOffset = 0;
    Place(time, false);
}

void CarControl::SetPositionAndRotation(float time) { Place(time, false); }

void CarControl::Place(float time, bool sweep) {
    if (!TrackUsable()) return;
    trajectoryTime = std::clamp(std::isfinite(time) ? time : 0.0f, 0.0f, 1.0f);
    const auto& lane = *trajectory;
    mainPositionFinal = PointBeside(lane, trajectoryTime, currentTrajectoryOffset);
    trajectoryRotation = lane.GetRotationByIndex(lane.GetIndexAtTime(trajectoryTime));
    const float aimTime = lane.AdvanceTrackTime(trajectoryTime, kAimDistance);
    const engine::Vector3 aim = PointBeside(lane, aimTime, currentTrajectoryOffset);
    // At the end of the line there is nothing ahead to aim at: the line's own heading holds.
    mainRotation = aimTime > trajectoryTime && aim != mainPositionFinal
                       ? engine::Quaternion::LookRotation(aim - mainPositionFinal)
                       : trajectoryRotation;
    if (centralTrajectory && centralTrajectory->Count >= 2)
        trackProgressTime = NearestTime(*centralTrajectory, mainPositionFinal, trackProgressTime);
    ApplyPose(sweep);
}

void CarControl::ApplyPose(bool sweep) {
    if (IsDestroyed()) return;
    // A car with a body moves it, so its box sweeps the way it drove; a placement teleports.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>(); body && body->isKinematic) {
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

void CarControl::StepTrack(float seconds) {
    if (!(seconds > 0) || !TrackUsable()) return;
    float time = trajectory->AdvanceTrackTime(trajectoryTime, speed * seconds);

    const bool lanesUsable = std::all_of(laneTrajectories.begin(), laneTrajectories.end(),
                                         [](const auto& lane) { return lane && lane->Count >= 2; });
    if (laneTrajectories.size() > 1 && lanesUsable && IsRunning()) {
        // Where every lane runs beside the car, as offsets right of its own lane.
        const engine::Vector3 here = trajectory->GetPointAtTime(time);
        const engine::Vector3 right = RightAt(*trajectory, time);
        std::vector<float> offsets(laneTrajectories.size(), 0);
        for (std::size_t i = 0; i < laneTrajectories.size(); ++i) {
            const auto& lane = laneTrajectories[i];
            laneTimes_[i] = lane == trajectory ? time : NearestTime(*lane, here, laneTimes_[i]);
            offsets[i] = engine::Vector3::Dot(lane->GetPointAtTime(laneTimes_[i]) - here, right);
        }
        LaneSteering steer{laneIndex, currentTrajectoryOffset};
        steer.Step(offsets, isCanDriveLeftRight ? std::clamp(steering, -1.0f, 1.0f) : 0.0f, params_.control, seconds);
        if (steer.lane != laneIndex) {
            // Onto the neighbour's line, keeping the car where it is.
            const auto next = static_cast<std::size_t>(steer.lane);
            laneIndex = steer.lane;
            trajectory = laneTrajectories[next];
            time = laneTimes_[next];
            currentTrajectoryOffset = steer.offset - offsets[next];
        } else {
            currentTrajectoryOffset = steer.offset;
        }
    }
    Place(time, true);
}

void CarControl::StepDrive(float seconds) {
    if (!(seconds > 0)) return;
    if (gearChangeTimeout > 0) gearChangeTimeout = std::max(0.0f, gearChangeTimeout - seconds);
    if (!IsRunning()) return;
    runTime += seconds;

    if (!isManualTransmissionControl) {
        const int last = params_.transmission.NumOfGears() - 1;
        if (currentGearIndex < last && speed >= CurrentGear().MaxSpeed) {
            ApplyTransmission(currentGearIndex + 1);
        } else if (currentGearIndex > 0 && speed < CurrentGear().MinSpeed) {
            ApplyTransmission(currentGearIndex - 1);
        }
    }

    const Gear& gear = CurrentGear();
    float pull = gearChangeTimeout > 0 ? 0 : gear.MaxAcceleration * std::clamp(throttle, 0.0f, 1.0f);
    if (runTime <= startSlipTime) pull *= 0.5f;
    if (nitroBurning) pull += gear.NitroAcceleration;
    acceleration = pull;

    float next = speed + pull * seconds;
    if (braking > 0 && speed > brakeResultSpeed) next = std::max(brakeResultSpeed, speed - braking * seconds);
    // Past the gear's top the car holds it (a gear too low, nitro): it never pulls beyond.
    if (next > gear.MaxSpeed) next = std::max(gear.MaxSpeed, std::min(speed, next));
    speed = std::max(0.0f, next);
    metersDriven += speed * seconds;
}
