/** @file obstacle_control.cpp Placing and knocking over an obstacle. */
#include "race/track/obstacle_control.h"

#include "car/track/trajectory_controller.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/pose_math.h"
#include "race/track/obstacles_controller.h"

void ObstacleControl::Awake() { animator = gameObject().GetComponentInChildren<engine::Animator>(); }

// Destroyed with a car it rode on: its controller forgets it rather than keep a dead object.
void ObstacleControl::OnDestroy() {
    if (engine::GameObject* home = parent.Get())
        if (auto* controller = home->GetComponent<ObstaclesController>()) std::erase(controller->obstacleList, this);
}

void ObstacleControl::Init(const ObstaclePoint& point) {
    data = point;
    trajectory = Trajectories::TrajectoryController::Instance()->CentralTrajectory();
    if (!parent) parent = gameObject().parent() ? gameObject().parent()->GetHandle() : engine::Handle<engine::GameObject>();
    Reset();
}

void ObstacleControl::Reset() {
    // A crash left it on the car that hit it, in its crash pose and without its collider.
    if (engine::GameObject* home = parent.Get(); home && gameObject().parent() != home) gameObject().SetParent(home);
    if (animator) animator->SetInteger(kState, 0);
    if (auto* collider = gameObject().GetComponentInChildren<engine::BoxCollider>()) collider->SetEnabled(true);
    const engine::Vector3 at = trajectory->TransformOffset(data.time, data.offsetPos);
    const engine::Vector3 ahead = trajectory->TransformOffset(data.time + 0.0001f, data.offsetPos) - at;
    const engine::Quaternion road = ahead.Magnitude() > 0 ? engine::Quaternion::LookRotation(ahead) : engine::Quaternion{};
    engine::PoseMath::Place(gameObject(), at,
                            engine::Quaternion::Product(road, engine::Quaternion::Euler(data.angles.x, data.angles.y, data.angles.z)));
    isActivated = false;
    gameObject().SetActive(true);
}

void ObstacleControl::Crash(int state, engine::GameObject& hitter) {
    isActivated = true;
    // It rides on the car from where it was hit.
    const engine::PhysicsPose pose = engine::PoseMath::Of(gameObject());
    gameObject().SetParent(&hitter);
    engine::PoseMath::Place(gameObject(), pose.position, pose.rotation);
    if (animator) animator->SetInteger(kState, state);
    if (auto* collider = gameObject().GetComponentInChildren<engine::BoxCollider>()) collider->SetEnabled(false);
}

void ObstacleControl::Crash(int state, engine::Transform& car) {
    // The car's collider hands in only its transform: the object is the one that owns it.
    for (engine::GameObject* object : engine::Engine::Current().AllObjects())
        if (&object->transform() == &car) return Crash(state, *object);
}

bool ObstacleControl::IsCarried() const {
    const engine::GameObject* home = parent.Get();
    return home && gameObject().parent() != home;
}

void ObstacleControl::Deactivate() {
    isActivated = false;
    if (engine::GameObject* home = parent.Get()) gameObject().SetParent(home);
    if (animator) animator->SetInteger(kState, 0);
    gameObject().SetActive(false);
}
