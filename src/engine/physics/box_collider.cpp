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

Aabb BoxCollider::BoundsOf(const Oriented& box) {
    const Vector3 ax = box.rotation * Vector3{box.halfExtents.x, 0, 0};
    const Vector3 ay = box.rotation * Vector3{0, box.halfExtents.y, 0};
    const Vector3 az = box.rotation * Vector3{0, 0, box.halfExtents.z};
    const Vector3 extent{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                         std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                         std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return {box.center - extent, box.center + extent};
}

}  // namespace engine
