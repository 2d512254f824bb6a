/** @file i_car_collision.h What a race car's collision owner offers the things it knocks over. */
#pragma once

namespace engine {
class GameObject;
}

class ICarCollision {
public:
    virtual ~ICarCollision() = default;
    /// The car's object, which carries what it knocked over while that crashes.
    virtual engine::GameObject& transform() = 0;
};
