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
inline Quaternion Multiply(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
Quaternion Inverse(const Quaternion& q);  ///< of a unit quaternion
Quaternion Normalized(const Quaternion& q);
/// The rotation between a and b at t, along the shorter way.
Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);

/// The object's pose in the world, through every parent.
PhysicsPose Of(const GameObject& object);
/// A pose in a parent's space taken one parent up, the step `Of` repeats for every parent.
inline void Up(PhysicsPose& pose, const Vector3& parentPosition, const Quaternion& parentRotation,
               const Vector3& parentScale) {
    pose.position = parentPosition + parentRotation * Vector3::Scale(parentScale, pose.position);
    pose.rotation = Multiply(parentRotation, pose.rotation);
    pose.scale = Vector3::Scale(parentScale, pose.scale);
}
/// Sets the object's local position and rotation so that it lies at the world pose given.
void Place(GameObject& object, const Vector3& position, const Quaternion& rotation);
}  // namespace PoseMath

}  // namespace engine
