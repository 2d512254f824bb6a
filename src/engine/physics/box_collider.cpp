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

namespace {

using Lanes = float __attribute__((vector_size(16)));

// Four vectors, one in each lane, each rotated as `Quaternion::operator*` rotates a vector: the
// same operations in the same order, so the same bits, for a quarter of the work.
struct Turned {
    Lanes x, y, z;
};
Turned Turn(const Quaternion& q, const Lanes& vx, const Lanes& vy, const Lanes& vz) {
    const Lanes tx = (q.y * vz - q.z * vy) * 2.0f;
    const Lanes ty = (q.z * vx - q.x * vz) * 2.0f;
    const Lanes tz = (q.x * vy - q.y * vx) * 2.0f;
    return {(vx + tx * q.w) + (q.y * tz - q.z * ty), (vy + ty * q.w) + (q.z * tx - q.x * tz),
            (vz + tz * q.w) + (q.x * ty - q.y * tx)};
}

// The half axes turned in lanes 0 to 2, summed unsigned as `BoundsOf` sums them.
Vector3 Extent(const Turned& r) {
    const auto sum = [](const Lanes& v) { return std::fabs(v[0]) + std::fabs(v[1]) + std::fabs(v[2]); };
    return {sum(r.x), sum(r.y), sum(r.z)};
}

}  // namespace

Aabb BoxCollider::BoundsOf(const Oriented& box) {
    const Vector3& h = box.halfExtents;
    const Vector3 extent = Extent(Turn(box.rotation, Lanes{h.x, 0, 0, 0}, Lanes{0, h.y, 0, 0}, Lanes{0, 0, h.z, 0}));
    return {box.center - extent, box.center + extent};
}

Aabb BoxCollider::BoundsAt(const PhysicsPose& pose) const {
    // As `BoundsOf(WorldBoxAt(pose))`, with the centre's turn in the fourth lane.
    const Vector3 half = Vector3::Scale(pose.scale, size) * 0.5f;
    const Vector3 h{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    const Vector3 c = Vector3::Scale(pose.scale, center);
    const Turned r = Turn(pose.rotation, Lanes{h.x, 0, 0, c.x}, Lanes{0, h.y, 0, c.y}, Lanes{0, 0, h.z, c.z});
    const Vector3 middle = pose.position + Vector3{r.x[3], r.y[3], r.z[3]};
    const Vector3 extent = Extent(r);
    return {middle - extent, middle + extent};
}

}  // namespace engine
