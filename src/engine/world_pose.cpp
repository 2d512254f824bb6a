/** @file world_pose.cpp World poses composed up the parent chain. */
#include "engine/world_pose.h"

#include "engine/rotation.h"

namespace engine::WorldPose {

// Composes poses by recursion through the parents, afresh on each call with nothing cached. Points
// climb from the object to the root; the inverse works back down, and the setters use it on the
// parent to turn a world value into the local one they store.
Vector3 TransformPoint(GameObject& object, const Vector3& local) {
    Transform& t = object.transform();
    // Scale, then rotation, then translation: unrotated at (5, 0, 0) with scale 2, local (1, 0, 0)
    // gives (7, 0, 0).
    const Vector3 inParent = t.localPosition + t.localRotation * Vector3::Scale(local, t.localScale);
    GameObject* parent = object.parent();
    return parent ? TransformPoint(*parent, inParent) : inParent;
}

Vector3 Position(GameObject& object) {
    GameObject* parent = object.parent();
    return parent ? TransformPoint(*parent, object.transform().localPosition) : object.transform().localPosition;
}

Quaternion Rotation(GameObject& object) {
    GameObject* parent = object.parent();
    const Quaternion& local = object.transform().localRotation;
    return parent ? Rotation::Multiply(Rotation(*parent), local) : local;
}

Vector3 LossyScale(GameObject& object) {
    GameObject* parent = object.parent();
    const Vector3& local = object.transform().localScale;
    return parent ? Vector3::Scale(LossyScale(*parent), local) : local;
}

Vector3 InverseTransformPoint(GameObject& object, const Vector3& world) {
    GameObject* parent = object.parent();
    // The outermost parent is undone first, the reverse of TransformPoint.
    const Vector3 inParent = parent ? InverseTransformPoint(*parent, world) : world;
    Transform& t = object.transform();
    const Vector3 unrotated = Rotation::Inverse(t.localRotation) * (inParent - t.localPosition);
    // An axis scaled to zero has no inverse; 0 keeps the result finite.
    auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {divide(unrotated.x, t.localScale.x), divide(unrotated.y, t.localScale.y), divide(unrotated.z, t.localScale.z)};
}

void SetPosition(GameObject& object, const Vector3& world) {
    GameObject* parent = object.parent();
    object.transform().localPosition = parent ? InverseTransformPoint(*parent, world) : world;
}

void SetRotation(GameObject& object, const Quaternion& world) {
    GameObject* parent = object.parent();
    // World is parent times local, so the parent's inverse must stand on the left.
    object.transform().localRotation = parent ? Rotation::Multiply(Rotation::Inverse(Rotation(*parent)), world) : world;
}

}  // namespace engine::WorldPose
