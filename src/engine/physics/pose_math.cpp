/** @file pose_math.cpp Composition of local transforms into world poses. */
#include "engine/physics/pose_math.h"

#include <cmath>

#include "engine/game_object.h"

namespace engine::PoseMath {

// Turns chains of local transforms into world poses and back. Of climbs from an object to its
// root, applying Up once per parent; Place composes the parent's pose with Of and undoes it. Scale
// is carried axis by axis, unaffected by rotation.
Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }

Quaternion Normalized(const Quaternion& q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A near-zero length gives a default-constructed quaternion instead of dividing by it.
    if (length < 1e-12f) return {};
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so flipping b on a negative dot blends along the shorter
    // arc.
    const float s = dot < 0 ? -1.0f : 1.0f;
    return Normalized({a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                       a.w + (s * b.w - a.w) * t});
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

PhysicsPose Of(const GameObject& object) {
    const Transform& local = const_cast<GameObject&>(object).transform();
    PhysicsPose pose{local.localPosition, local.localRotation, local.localScale};
    for (const GameObject* p = object.parent(); p; p = p->parent()) {
        const Transform& t = const_cast<GameObject*>(p)->transform();
        Up(pose, t.localPosition, t.localRotation, t.localScale);
    }
    return pose;
}


void Place(GameObject& object, const Vector3& position, const Quaternion& rotation) {
    Transform& local = object.transform();
    if (const GameObject* p = object.parent()) {
        const PhysicsPose parent = Of(*p);
        const Quaternion inverse = Inverse(parent.rotation);
        const Vector3 offset = inverse * (position - parent.position);
        // Under a parent scale of about zero no local value can reach the offset, so 0 stands in
        // for an infinite one. Otherwise, with an unrotated parent at x 10 and scale 2, world x 16
        // gives offset 6 and local 3.
        auto divide = [](float v, float s) { return std::fabs(s) < 1e-12f ? 0.0f : v / s; };
        local.localPosition = {divide(offset.x, parent.scale.x), divide(offset.y, parent.scale.y),
                               divide(offset.z, parent.scale.z)};
        local.localRotation = Multiply(inverse, rotation);
    } else {
        local.localPosition = position;
        local.localRotation = rotation;
    }
}

}  // namespace engine::PoseMath
