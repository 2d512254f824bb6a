/** @file i_traffic_collision.h Anything a race car can knock over on the road. */
#pragma once

namespace engine {
class GameObject;
}

class ITrafficCollision {
public:
    virtual ~ITrafficCollision() = default;
    virtual bool isCrashed() const = 0;
    virtual void setCrashed(bool crashed) = 0;
    virtual void Deactivate() = 0;
    virtual void Crash(int state, engine::GameObject& parent) = 0;
};
