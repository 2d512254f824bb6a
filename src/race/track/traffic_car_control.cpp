/** @file traffic_car_control.cpp A traffic car's waiting, driving and crash. */
#include "race/track/traffic_car_control.h"

#include <limits>

#include "car/drive/race_phase_changed_event.h"
#include "car/track/trajectory_controller.h"
#include "core/event_manager.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/pose_math.h"
#include "race/track/road_trigger_events.h"
#include "race/track/traffic_car_slalom_trigger.h"
#include "race/track/traffic_collider.h"
#include "race/track/traffic_controller.h"

namespace {

// Moves one traffic car along its lane and handles its start, crash and restart. Init copies the
// point's data, links the slalom gates and ends in Reset, which puts the car at its start. Events
// or the race phase then set isRunning; FixedUpdate advances the lane time and computes the pose,
// and Update places the object there. Once crashed_ is set both leave the pose alone, because the
// car is then a child of the car that hit it. The parent handle remembers the home object to which
// Reset and Deactivate return it.
void Collect(engine::GameObject& object, std::vector<TrafficCarSlalomTrigger*>& out) {
    // The list holds raw pointers, so a gate that is already destroyed but still among the
    // components must stay out.
    for (const auto& c : object.components())
        if (auto* gate = dynamic_cast<TrafficCarSlalomTrigger*>(c.get()); gate && !c->IsDestroyed()) out.push_back(gate);
    for (engine::GameObject* child : object.children()) Collect(*child, out);
}

// The side volumes hid themselves after a crash; a restart makes the car hittable again.
void ReactivateBody(engine::GameObject& object) {
    for (engine::GameObject* child : object.children()) {
        if (child->GetComponent<TrafficCollider>()) child->SetActive(true);
        ReactivateBody(*child);
    }
}

}  // namespace

// Each listener added here is removed in OnDestroy with the same event and method; keep the two in
// step, or an event could reach a destroyed car.
void TrafficCarControl::Awake() {
    animator = gameObject().GetComponentInChildren<engine::Animator>();
    EventManager::AddEventListener(TrafficTriggerEvent::RUN,
                                   Events::EventHandler::Bind(this, &TrafficCarControl::RunTriggerHandler));
    EventManager::AddEventListener(TrafficTriggerEvent::REMOVE,
                                   Events::EventHandler::Bind(this, &TrafficCarControl::RemoveTriggerHandler));
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &TrafficCarControl::RacePhaseHandler));
}

void TrafficCarControl::OnDestroy() {
    // Destroyed with a car it rode on: its controller forgets it rather than keep a dead object.
    if (engine::GameObject* home = parent.Get())
        if (auto* controller = home->GetComponent<TrafficController>()) std::erase(controller->trafficList, this);
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &TrafficCarControl::RacePhaseHandler));
    EventManager::RemoveEventListener(TrafficTriggerEvent::RUN,
                                      Events::EventHandler::Bind(this, &TrafficCarControl::RunTriggerHandler));
    EventManager::RemoveEventListener(TrafficTriggerEvent::REMOVE,
                                      Events::EventHandler::Bind(this, &TrafficCarControl::RemoveTriggerHandler));
}

// The trajectory and the gate list must be set before the closing Reset, which reads the start
// pose from the one and resets the other.
void TrafficCarControl::Init(const TrafficPoint& point) {
    trafficInfo = point;
    trajectoryId = point.trajectoryId;
    trajectory = Trajectories::TrajectoryController::Instance()->GetLaneTrajectory(trajectoryId);
    speed = point.speed;
    direction = point.direction;
    triggerId = point.triggerId;
    slalomTriggersList.clear();
    Collect(gameObject(), slalomTriggersList);
    for (auto* gate : slalomTriggersList) {
        gate->trafficCarControl = this;
        // Each gate gets the whole list, itself included, so that passing one can hide them all.
        gate->triggersList = slalomTriggersList;
    }
    // The home is taken only while the handle is empty, so a later Init during a ride does not
    // mistake the hitting car for it.
    if (!parent) parent = gameObject().parent() ? gameObject().parent()->GetHandle() : engine::Handle<engine::GameObject>();
    Reset();
}

// The phase flag raceGo_ is kept: a car with triggerId -1 runs again at the next Update if the
// race is still in Go.
void TrafficCarControl::Reset() {
    isRunning = false;
    // Must be cleared, or TrafficCollider::Update would hide the side volumes that are shown again
    // below.
    crashed_ = false;
    // A crash left the car on the car that hit it in its crash pose; the restart takes it back.
    if (engine::GameObject* home = parent.Get(); home && gameObject().parent() != home) gameObject().SetParent(home);
    if (animator) animator->SetInteger(kState, 0);
    SetStartPos(trafficInfo.time);
    gameObject().SetActive(true);
    if (auto* body = gameObject().GetComponent<engine::BoxCollider>()) body->SetEnabled(true);
    ReactivateBody(gameObject());
    for (auto* gate : slalomTriggersList) gate->Reset();
}

void TrafficCarControl::SetStartPos(float time) {
    trajectoryTime = time;
    if (!trajectory) return;
    mainPosition = trajectory->GetPointAtTime(time);
    // Looks one unit ahead in the driving direction, as a standing car has no movement to take its
    // heading from.
    const float ahead = trajectory->AdvanceTrackTime(time, static_cast<float>(static_cast<int>(direction)));
    const engine::Vector3 heading = (trajectory->GetPointAtTime(ahead) - mainPosition).normalized();
    // When both points coincide the heading has no length and gives no direction, so the previous
    // rotation stays.
    if (heading.Magnitude() > std::numeric_limits<float>::min()) mainRotation = engine::Quaternion::LookRotation(heading);
    ApplyPose();
}

void TrafficCarControl::Crash(int state, engine::GameObject& hitter) {
    crashed_ = true;
    // It rides on the car from where it was hit.
    const engine::PhysicsPose pose = engine::PoseMath::Of(gameObject());
    gameObject().SetParent(&hitter);
    engine::PoseMath::Place(gameObject(), pose.position, pose.rotation);
    if (animator) animator->SetInteger(kState, state);
    if (auto* body = gameObject().GetComponent<engine::BoxCollider>()) body->SetEnabled(false);
}

// False as well when the home object no longer exists, since there is nowhere to take the car back
// to.
bool TrafficCarControl::IsCarried() const {
    const engine::GameObject* home = parent.Get();
    return home && gameObject().parent() != home;
}

// Leaves crashed_, isRunning and the body box as they are; only Reset makes the car ready to drive
// and be hit again.
void TrafficCarControl::Deactivate() {
    if (engine::GameObject* home = parent.Get()) gameObject().SetParent(home);
    if (animator) animator->SetInteger(kState, 0);
    gameObject().SetActive(false);
}

void TrafficCarControl::RunTriggerHandler(Events::Event& e) {
    // The cast relies on this handler being registered for TrafficTriggerEvent alone. A car with
    // triggerId 2 ignores a run event for zone 3.
    if (static_cast<TrafficTriggerEvent&>(e).Id() == triggerId) isRunning = true;
}

void TrafficCarControl::RacePhaseHandler(Events::Event& e) {
    // Leaving Go clears this flag but does not stop a car that is already running.
    raceGo_ = static_cast<RacePhaseChangedEvent&>(e).Phase == RacePhase::Go;
}

void TrafficCarControl::RemoveTriggerHandler(Events::Event& e) {
    if (static_cast<TrafficTriggerEvent&>(e).Id() == triggerId) gameObject().SetActive(false);
}

void TrafficCarControl::ApplyPose() { engine::PoseMath::Place(gameObject(), mainPosition, mainRotation); }

void TrafficCarControl::Update() {
    // -1 means no zone, so the race phase starts the car instead of a trigger.
    if (raceGo_ && triggerId == -1) isRunning = true;
    if (!crashed_) ApplyPose();
}

void TrafficCarControl::FixedUpdate() {
    if (!isRunning || crashed_ || !trajectory) return;
    const float step = engine::Engine::Current().time().fixedDeltaTime;
    const engine::Vector3 before = mainPosition;
    // The advance is a distance: a step of 0.02 s, speed 10 and a direction value of 1 give 0.2
    // units, and a negative value drives backwards along the lane.
    trajectoryTime = trajectory->AdvanceTrackTime(trajectoryTime, step * speed * static_cast<float>(static_cast<int>(direction)));
    mainPosition = trajectory->GetPointAtTime(trajectoryTime);
    const engine::Vector3 moved = (mainPosition - before).normalized();
    // The car faces the way it really moved; if it did not move, it keeps its rotation.
    if (moved.Magnitude() > std::numeric_limits<float>::min()) mainRotation = engine::Quaternion::LookRotation(moved);
}
