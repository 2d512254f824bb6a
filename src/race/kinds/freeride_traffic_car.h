/** @file freeride_traffic_car.h A free-ride traffic car looping along its road. */
#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/vector2.h"
#include "race/track/i_traffic_collision.h"

namespace engine {
class Animator;
class BezierSpline;
}  // namespace engine

/// Moves by distance along the spline each step its controller asks for, at its offset beside
/// the road; a reversed car drives the road backwards, turned about, on the other side.
class FreerideTrafficCar : public engine::Component, public ITrafficCollision {
public:
    float speed = 0;  ///< distance per second along the spline
    engine::Vector2 offset;  ///< sideways (x) and up (y), in the car's own frame
    std::shared_ptr<const engine::BezierSpline> spline;
    float splineNormalizeTime = 0;
    engine::Handle<engine::Animator> animator;
    bool isReverce = false;
    float reverceCoeff = 1;

    void Initialize(std::shared_ptr<const engine::BezierSpline> _spline, float _speed, engine::Vector2 _offset,
                    float _startNormalizeTime, bool _isReverce);
    /// One frame's move along the spline.
    void UpdatePosition();

    bool isCrashed() const override { return crashed_; }
    void setCrashed(bool crashed) override { crashed_ = crashed; }
    void Crash(int _state, engine::GameObject& _parent) override;
    void Deactivate() override;

protected:
    void Start() override;

private:
    bool crashed_ = false;
};
