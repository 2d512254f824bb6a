/** @file pose_math.h Where a transform lies in the world, composed through its parents. */
#pragma once

#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace engine {

class GameObject;

/// A world position, rotation and (axis-wise, unrotated) scale.
struct PhysicsPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    friend bool operator==(const PhysicsPose&, const PhysicsPose&) = default;
};

namespace PoseMath {
Quaternion Multiply(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);  ///< of a unit quaternion
Quaternion Normalized(const Quaternion& q);
/// The rotation between a and b at t, along the shorter way.
Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);

/// The object's pose in the world, through every parent.
PhysicsPose Of(const GameObject& object);
/// Sets the object's local position and rotation so that it lies at the world pose given.
void Place(GameObject& object, const Vector3& position, const Quaternion& rotation);
}  // namespace PoseMath

}  // namespace engine
