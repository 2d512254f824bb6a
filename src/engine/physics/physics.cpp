/** @file physics.cpp Moving bodies, finding contacts and telling both sides. */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "engine/engine.h"
#include "engine/guarded_call.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/pose_math.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, bool queryTriggers) {
    return Engine::Current().physics().RaycastIn(origin, direction, hit, maxDistance, layerMask, queryTriggers);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    Engine::Current().physics().SetIgnored(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return Engine::Current().physics().IsIgnored(layerA, layerB);
}

void Physics::SetIgnored(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("Physics: layers " + std::to_string(a) + " and " + std::to_string(b) +
                   " must both lie in 0 to 31 to be ignored.");
        return;
    }
    const auto bitB = 1u << b, bitA = 1u << a;
    ignored_[static_cast<std::size_t>(a)] = ignore ? ignored_[static_cast<std::size_t>(a)] | bitB
                                                   : ignored_[static_cast<std::size_t>(a)] & ~bitB;
    ignored_[static_cast<std::size_t>(b)] = ignore ? ignored_[static_cast<std::size_t>(b)] | bitA
                                                   : ignored_[static_cast<std::size_t>(b)] & ~bitA;
}

bool Physics::IsIgnored(int a, int b) const {
    return ValidLayer(a) && ValidLayer(b) && (ignored_[static_cast<std::size_t>(a)] >> b & 1u);
}

void Physics::Add(BoxCollider& collider) {
    Entry& entry = colliders_[collider.id()];
    entry = Entry{&collider, nullptr, {}, false, false};
}

void Physics::Remove(BoxCollider& collider) {
    auto it = colliders_.find(collider.id());
    if (it == colliders_.end() || it->second.leaving) return;
    it->second.leaving = true;
    const std::uint64_t id = collider.id();
    std::vector<SweepPair> touching;
    for (const SweepPair& pair : contacts_)
        if (pair.first == id || pair.second == id) touching.push_back(pair);
    for (const SweepPair& pair : touching)
        if (contacts_.erase(pair)) Dispatch(pair, Kind::Exit);
    colliders_.erase(id);
}

void Physics::Add(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void Physics::Remove(Rigidbody& body) { std::erase(bodies_, &body); }

bool Physics::Reports(const Entry& a, const Entry& b) const {
    if (!a.body && !b.body) return false;
    if (a.body == b.body) return false;
    return !IsIgnored(a.collider->gameObject().layer(), b.collider->gameObject().layer());
}

void Physics::Step(float seconds) {
    // Bodies in the order they were enabled; a body removed by a move is not advanced.
    const auto bodies = bodies_;
    for (Rigidbody* body : bodies)
        if (std::find(bodies_.begin(), bodies_.end(), body) != bodies_.end()) body->Advance(seconds);

    boxes_.clear();
    for (auto& [id, entry] : colliders_) {
        entry.body = entry.collider->attachedRigidbody();
        const Aabb now = entry.collider->WorldBounds();
        const bool sweep = entry.hasLast && !(entry.body && entry.body->TeleportedThisStep());
        boxes_.push_back({id, sweep ? now.Union(entry.last) : now});
        entry.last = now;
        entry.hasLast = true;
    }
    for (Rigidbody* body : bodies_) body->EndStep();

    std::vector<SweepPair> touching;
    for (const SweepPair& pair : sweep_.FindPairs(boxes_))
        if (Reports(colliders_.at(pair.first), colliders_.at(pair.second))) touching.push_back(pair);

    std::vector<SweepPair> exits, enters;
    std::set_difference(contacts_.begin(), contacts_.end(), touching.begin(), touching.end(), std::back_inserter(exits));
    std::set_difference(touching.begin(), touching.end(), contacts_.begin(), contacts_.end(), std::back_inserter(enters));
    for (const SweepPair& pair : exits)
        if (contacts_.erase(pair)) Dispatch(pair, Kind::Exit);
    for (const SweepPair& pair : enters) {
        auto a = colliders_.find(pair.first), b = colliders_.find(pair.second);
        if (a == colliders_.end() || b == colliders_.end() || a->second.leaving || b->second.leaving) continue;
        if (contacts_.insert(pair).second) Dispatch(pair, Kind::Enter);
    }
}

void Physics::Interpolate(float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    for (Rigidbody* body : bodies_) body->ShowInterpolated(t);
}

void Physics::Dispatch(const SweepPair& pair, Kind kind) {
    auto a = colliders_.find(pair.first), b = colliders_.find(pair.second);
    if (a == colliders_.end() || b == colliders_.end()) return;
    const bool trigger = a->second.collider->isTrigger || b->second.collider->isTrigger;
    if (kind == Kind::Enter) {
        const SweepPair outer = entering_;
        const int outerSides = enteringSides_;
        entering_ = pair;
        enteringSides_ = 1;
        Notify(pair.first, pair.second, trigger, kind);
        if (entering_ == pair && enteringSides_ == 1) {
            enteringSides_ = 2;
            Notify(pair.second, pair.first, trigger, kind);
        }
        entering_ = outer;
        enteringSides_ = outerSides;
        return;
    }
    int sides = 2;
    if (entering_ == pair) {
        sides = enteringSides_;
        enteringSides_ = 3;  // ended: the enter goes no further
    }
    if (sides >= 1) Notify(pair.first, pair.second, trigger, kind);
    if (sides >= 2) Notify(pair.second, pair.first, trigger, kind);
}

void Physics::Notify(std::uint64_t self, std::uint64_t other, bool trigger, Kind kind) {
    // Looked up again for every side: a callback may have removed either collider.
    auto s = colliders_.find(self), o = colliders_.find(other);
    if (s == colliders_.end() || o == colliders_.end()) return;
    BoxCollider* mine = s->second.collider;
    BoxCollider* theirs = o->second.collider;
    Rigidbody* myBody = mine->attachedRigidbody();
    Rigidbody* theirBody = theirs->attachedRigidbody();

    std::vector<GameObject*> targets{&mine->gameObject()};
    if (myBody && &myBody->gameObject() != targets.front()) targets.push_back(&myBody->gameObject());
    Collision collision{theirs, &theirs->gameObject(),
                        (myBody ? myBody->velocity : Vector3{}) - (theirBody ? theirBody->velocity : Vector3{})};
    auto keepTheirs = theirs->GetHandle<BoxCollider>();

    for (GameObject* object : targets) {
        const auto components = object->components();
        for (const auto& component : components) {
            if (component->IsDestroyed()) continue;
            auto* listener = dynamic_cast<ContactListener*>(component.get());
            if (!listener || !keepTheirs) continue;
            GuardedCall([&] {
                if (trigger) {
                    kind == Kind::Enter ? listener->OnTriggerEnter(*theirs) : listener->OnTriggerExit(*theirs);
                } else {
                    kind == Kind::Enter ? listener->OnCollisionEnter(collision) : listener->OnCollisionExit(collision);
                }
            }, "unknown failure in a contact callback");
        }
    }
}

bool Physics::RaycastIn(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                        int layerMask, bool queryTriggers) const {
    const float length = direction.Magnitude();
    if (!(length > 0) || !std::isfinite(length)) return false;
    const Vector3 dir = direction * (1.0f / length);
    bool found = false;
    for (const auto& [id, entry] : colliders_) {
        if (entry.leaving) continue;
        const BoxCollider& collider = *entry.collider;
        if (!queryTriggers && collider.isTrigger) continue;
        if (!(static_cast<unsigned>(layerMask) >> collider.gameObject().layer() & 1u)) continue;
        const BoxCollider::Oriented box = collider.WorldBox();
        const Quaternion inverse = PoseMath::Inverse(box.rotation);
        const Vector3 o = inverse * (origin - box.center);
        const Vector3 d = inverse * dir;
        const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
        const float hs[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
        float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
        int axis = -1;
        bool miss = false;
        for (int i = 0; i < 3 && !miss; ++i) {
            if (std::fabs(ds[i]) < 1e-12f) {
                miss = os[i] < -hs[i] || os[i] > hs[i];
                continue;
            }
            float t0 = (-hs[i] - os[i]) / ds[i], t1 = (hs[i] - os[i]) / ds[i];
            if (t0 > t1) std::swap(t0, t1);
            if (t0 > enter) {
                enter = t0;
                axis = i;
            }
            leave = std::min(leave, t1);
            miss = enter > leave;
        }
        if (miss || axis < 0 || enter < 0 || enter > maxDistance) continue;
        if (found && !(enter < hit.distance)) continue;
        Vector3 normal{};
        const float sign = ds[axis] > 0 ? -1.0f : 1.0f;
        (axis == 0 ? normal.x : axis == 1 ? normal.y : normal.z) = sign;
        hit = {origin + dir * enter, box.rotation * normal, enter, entry.collider};
        found = true;
    }
    return found;
}

}  // namespace engine
