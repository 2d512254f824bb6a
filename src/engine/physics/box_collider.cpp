/** @file box_collider.cpp Box bounds and joining the physics step. */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/pose_math.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void BoxCollider::Awake() { id_ = Engine::Current().physics().NextId(); }
void BoxCollider::OnEnable() { Engine::Current().physics().Add(*this); }
void BoxCollider::OnDisable() { Engine::Current().physics().Remove(*this); }

Rigidbody* BoxCollider::attachedRigidbody() const {
    for (const GameObject* object = &gameObject(); object; object = object->parent())
        if (auto* body = object->GetComponent<Rigidbody>()) return body;
    return nullptr;
}

BoxCollider::Oriented BoxCollider::WorldBox() const { return WorldBoxAt(PoseMath::Of(gameObject())); }

BoxCollider::Oriented BoxCollider::WorldBoxAt(const PhysicsPose& pose) const {
    const Vector3 half = Vector3::Scale(pose.scale, size) * 0.5f;
    return {pose.position + pose.rotation * Vector3::Scale(pose.scale, center),
            {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)},
            pose.rotation};
}

Aabb BoxCollider::WorldBounds() const { return BoundsOf(WorldBox()); }

// The box's three half axes, each rotated as `Quaternion::operator*` rotates a vector, one in
// each lane: the same operations in the same order, so the same bits, a third of the work.
Aabb BoxCollider::BoundsOf(const Oriented& box) {
    using Lanes = float __attribute__((vector_size(16)));
    const Quaternion& q = box.rotation;
    const Lanes vx{box.halfExtents.x, 0, 0, 0}, vy{0, box.halfExtents.y, 0, 0}, vz{0, 0, box.halfExtents.z, 0};
    const Lanes tx = (q.y * vz - q.z * vy) * 2.0f;
    const Lanes ty = (q.z * vx - q.x * vz) * 2.0f;
    const Lanes tz = (q.x * vy - q.y * vx) * 2.0f;
    const Lanes rx = (vx + tx * q.w) + (q.y * tz - q.z * ty);
    const Lanes ry = (vy + ty * q.w) + (q.z * tx - q.x * tz);
    const Lanes rz = (vz + tz * q.w) + (q.x * ty - q.y * tx);
    const auto sum = [](const Lanes& r) { return std::fabs(r[0]) + std::fabs(r[1]) + std::fabs(r[2]); };
    const Vector3 extent{sum(rx), sum(ry), sum(rz)};
    return {box.center - extent, box.center + extent};
}

}  // namespace engine
