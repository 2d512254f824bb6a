/** @file freeride_traffic_car.cpp A traffic car's step along its spline. */
#include "race/kinds/freeride_traffic_car.h"

#include "engine/animator.h"
#include "engine/bezier_spline.h"
#include "engine/game_object.h"
#include "engine/physics/pose_math.h"
#include "engine/time.h"

// Drives one traffic car along a spline: Initialize sets its course, UpdatePosition moves it by
// one frame, and Crash sets the flag that makes UpdatePosition return at once. Its place is
// splineNormalizeTime, which wraps between 0 and 1, so the car starts over at the end of its road.
// Before Initialize has given a spline, UpdatePosition does nothing.
void FreerideTrafficCar::Initialize(std::shared_ptr<const engine::BezierSpline> _spline, float _speed,
                                    engine::Vector2 _offset, float _startNormalizeTime, bool _isReverce) {
    spline = std::move(_spline);
    speed = _speed;
    offset = _offset;
    splineNormalizeTime = _startNormalizeTime;
    isReverce = _isReverce;
    reverceCoeff = _isReverce ? -1.0f : 1.0f;
}

void FreerideTrafficCar::Start() {
    if (auto* found = gameObject().GetComponentInChildren<engine::Animator>())
        animator = found->GetHandle<engine::Animator>();
}

void FreerideTrafficCar::UpdatePosition() {
    if (crashed_ || !spline) return;
    // A reversed car runs from 1 down to 0 and wraps before the move; a forward car wraps after
    // it, at the end of this method.
    if (isReverce && splineNormalizeTime <= 0) splineNormalizeTime = 1;
    const engine::Vector3 point =
        spline->MoveAlong(splineNormalizeTime, speed * engine::Time::DeltaTime() * reverceCoeff);
    engine::Quaternion rotation = engine::Quaternion::LookRotation(spline->GetTangent(splineNormalizeTime));
    // The tangent points towards rising time, so a reversed car is turned by half a turn. The
    // offset turns with it: the same x puts the two directions on opposite sides of the road.
    if (isReverce) rotation = engine::Quaternion::Product(rotation, engine::Quaternion::Euler(0, 180, 0));
    engine::PoseMath::Place(gameObject(), point + rotation * engine::Vector3{offset.x, offset.y, 0}, rotation);
    if (splineNormalizeTime >= 1) splineNormalizeTime = 0;
}

void FreerideTrafficCar::Crash(int _state, engine::GameObject& _parent) {
    crashed_ = true;
    gameObject().SetParent(&_parent);
    if (engine::Animator* a = animator.Get()) a->SetInteger("state", _state);
}

void FreerideTrafficCar::Deactivate() {
    // Clears the state set by Crash while the object is still active.
    if (engine::Animator* a = animator.Get()) a->SetInteger("state", 0);
    gameObject().SetActive(false);
}
