/** @file car_collision.h What a race car's collider reaches: the car, and what it runs into. */
#pragma once

namespace engine {
class GameObject;
struct Transform;
}

/// A race car's collision owner: what it knocks over finds it among the collider's parents,
/// and its hits cost it speed.
class ICarCollision {
public:
    virtual ~ICarCollision() = default;
    /// The car's object, which carries what it knocked over while that crashes.
    virtual engine::GameObject& transform() = 0;
    /// Takes a hit of damage; the speed it cost.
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
