/** @file box_collider.h A box volume on a scene object, solid or a trigger. */
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/physics/aabb.h"
#include "engine/physics/pose_math.h"
#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace engine {

class Rigidbody;

/// Takes part in the physics step while enabled on an active object. Its box follows the
/// object's world pose (scale included); `center` and `size` are in the object's space.
class BoxCollider : public Component {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};
    bool isTrigger = false;

    /// The order colliders were made in, which orders the contact callbacks.
    std::uint64_t id() const { return id_; }
    /// The rigid body on this object or the nearest parent, or none (a static collider).
    Rigidbody* attachedRigidbody() const;
    /// The world-aligned box around the collider at its object's current pose.
    Aabb WorldBounds() const;
    /// World centre and half extents with the rotation, for exact tests.
    struct Oriented {
        Vector3 center;
        Vector3 halfExtents;
        Quaternion rotation;
    };
    Oriented WorldBox() const;
    /// The same two for the object at a world pose given (its own, found by a caller that had it).
    Oriented WorldBoxAt(const PhysicsPose& pose) const;
    static Aabb BoundsOf(const Oriented& box);
    /// `BoundsOf(WorldBoxAt(pose))`, bit for bit, in one pass.
    Aabb BoundsAt(const PhysicsPose& pose) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
