/** @file car_collision.h What a race car's collider reaches: the car, and what it runs into. */
#pragma once

namespace engine {
struct Transform;
}

/// The car a collider belongs to: takes a hit of damage and answers the speed it cost.
class ICarCollision {
public:
    virtual ~ICarCollision() = default;
    virtual float OnCarHit(float damage) = 0;
};

/// An obstacle on the track (a component on the object of a collider tagged "Obstacles").
class IObstacleControl {
public:
    virtual ~IObstacleControl() = default;
    /// 1 to 3: which of the car class's obstacle damages a hit costs.
    virtual int ObstacleType() const = 0;
    virtual void Crash(int force, engine::Transform& car) = 0;
};

/// A traffic car (a component on the object of a body tagged "Traffic").
class ITrafficCarControl {
public:
    virtual ~ITrafficCarControl() = default;
    /// 1 to 3, as an obstacle's type.
    virtual int TrafficType() const = 0;
};
