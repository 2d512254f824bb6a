/** @file contact_listener.h What a component hears when its object's colliders meet others. */
#pragma once

#include "engine/vector3.h"

namespace engine {

class BoxCollider;
class GameObject;

/// A contact between two solid colliders, as one side sees it.
struct Collision {
    BoxCollider* collider = nullptr;  ///< the other side
    GameObject* gameObject = nullptr; ///< the other side's object
    Vector3 relativeVelocity;         ///< this side's body velocity minus the other's
};

/// Components implement it beside `Component`; the physics step calls every live one on the
/// collider's object and on the object of the rigid body that carries the collider. A contact
/// with a trigger on either side is a trigger contact.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    virtual void OnTriggerExit(BoxCollider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace engine
