/** @file physics.cpp Moving bodies, finding contacts and telling both sides. */
#include "engine/physics/physics.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <type_traits>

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

// Bit for bit, so that a kept box is exactly the one that would be made again; word by word,
// which the compiler keeps inline where it calls memcmp for a larger type.
template <typename T>
bool Same(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    using Word = std::conditional_t<sizeof(T) % sizeof(std::uint64_t) == 0, std::uint64_t, std::uint32_t>;
    static_assert(sizeof(T) % sizeof(Word) == 0);
    constexpr std::size_t kWords = sizeof(T) / sizeof(Word);
    Word x[kWords], y[kWords];
    std::memcpy(x, &a, sizeof(T));
    std::memcpy(y, &b, sizeof(T));
    Word differ = 0;
    for (std::size_t i = 0; i < kWords; ++i) differ |= x[i] ^ y[i];
    return differ == 0;
}

bool EraseContact(std::vector<SweepPair>& contacts, const SweepPair& pair) {
    auto it = std::lower_bound(contacts.begin(), contacts.end(), pair);
    if (it == contacts.end() || *it != pair) return false;
    contacts.erase(it);
    return true;
}

bool InsertContact(std::vector<SweepPair>& contacts, const SweepPair& pair) {
    auto it = std::lower_bound(contacts.begin(), contacts.end(), pair);
    if (it != contacts.end() && *it == pair) return false;
    contacts.insert(it, pair);
    return true;
}

}  // namespace

// Each physics counts its steps from a start far from every other's, so an object's mark from
// one never passes for another's.
Physics::Physics() {
    static std::atomic<std::uint64_t> starts{0};
    // One past the start, so that an unset mark (step 0) never reads as made the step before.
    step_ = (starts.fetch_add(1, std::memory_order_relaxed) << 40) + 1;
}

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
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), collider.id(),
                               [](const auto& e, std::uint64_t id) { return e.first < id; });
    if (it == colliders_.end() || it->first != collider.id()) it = colliders_.insert(it, {collider.id(), Entry{}});
    it->second = Entry{};
    it->second.collider = &collider;
}

Physics::Colliders::iterator Physics::Find(std::uint64_t id) {
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                               [](const auto& e, std::uint64_t key) { return e.first < key; });
    return it != colliders_.end() && it->first == id ? it : colliders_.end();
}

void Physics::Remove(BoxCollider& collider) {
    auto it = Find(collider.id());
    if (it == colliders_.end() || it->second.leaving) return;
    it->second.leaving = true;
    const std::uint64_t id = collider.id();
    std::vector<SweepPair> touching;
    for (const SweepPair& pair : contacts_)
        if (pair.first == id || pair.second == id) touching.push_back(pair);
    for (const SweepPair& pair : touching)
        if (EraseContact(contacts_, pair)) Dispatch(pair, Kind::Exit);
    // Found again: an exit callback may have added or removed colliders meanwhile.
    if (auto left = Find(id); left != colliders_.end()) colliders_.erase(left);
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

bool Physics::ChainMoved(const std::vector<GameObject*>& chain) {
    // Every parent of a marked object was marked with it, so the walk up ends at the first one.
    std::size_t top = 0;
    bool moved = false;
    for (; top < chain.size(); ++top) {
        const GameObject::PoseMark& mark = chain[top]->poseMark_;
        if (mark.step == step_) {
            moved = mark.moved;
            break;
        }
    }
    for (std::size_t i = top; i-- > 0;) {
        GameObject& object = *chain[i];
        GameObject::PoseMark& mark = object.poseMark_;
        // An object not marked by the last step was on no chain then: nothing kept rests on it.
        if (mark.step + 1 != step_ || !Same(object.transform_, mark.seen)) {
            moved = true;
            mark.seen = object.transform_;
        }
        mark.step = step_;
        mark.moved = moved;
    }
    return moved;
}

Aabb Physics::WorldBoundsOf(Entry& entry, std::uint64_t hierarchyVersion, bool& moved) {
    BoxCollider& collider = *entry.collider;
    moved = !entry.madeFromChain || entry.hierarchyVersion != hierarchyVersion;
    if (moved) {
        entry.chain.clear();
        for (GameObject* object = &collider.gameObject(); object; object = object->parent())
            entry.chain.push_back(object);
        entry.hierarchyVersion = hierarchyVersion;
        entry.madeFromChain = true;
    }
    // Marked whether or not the box is made again, so the marks of this step are whole.
    moved = ChainMoved(entry.chain) || moved;
    moved = moved || !Same(entry.center, collider.center) || !Same(entry.size, collider.size);
    if (!moved) return entry.last;
    entry.center = collider.center;
    entry.size = collider.size;
    // The pose composed up the chain, as `PoseMath::Of` walks it.
    const Transform& own = entry.chain[0]->transform_;
    PhysicsPose pose{own.localPosition, own.localRotation, own.localScale};
    for (std::size_t i = 1; i < entry.chain.size(); ++i) {
        const Transform& t = entry.chain[i]->transform_;
        PoseMath::Up(pose, t.localPosition, t.localRotation, t.localScale);
    }
    return BoxCollider::BoundsOf(collider.WorldBoxAt(pose));
}

Rigidbody* Physics::BodyOf(const Entry& entry) const {
    // Kept from the last step while the hierarchy and the bodies in it stay as they were.
    if (entry.madeFromChain && entry.hierarchyVersion == Engine::Current().hierarchyVersion()) return entry.body;
    return entry.collider->attachedRigidbody();
}

void Physics::Step(float seconds) {
    // Bodies in the order they were enabled. A move calls nothing outside the body, so none
    // joins or leaves the list meanwhile.
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->Advance(seconds);

    // The body a collider belongs to and the parents its box is made through change only with
    // the hierarchy; a collider's box is made again only when something it is made from moved.
    const std::uint64_t hierarchyVersion = Engine::Current().hierarchyVersion();
    ++step_;
    moving_.clear();
    // The fixed boxes are kept in place from the last step and told apart from it as they come,
    // bit for bit; from the first that differs on, they are written again.
    bool fixedChanged = false;
    std::size_t at = 0;
    for (auto& [id, entry] : colliders_) {
        if (!entry.madeFromChain || entry.hierarchyVersion != hierarchyVersion)
            entry.body = entry.collider->attachedRigidbody();
        bool moved = false;
        const Aabb now = WorldBoundsOf(entry, hierarchyVersion, moved);
        const bool sweep = entry.hasLast && !(entry.body && entry.body->TeleportedThisStep());
        if (entry.body) {
            moving_.push_back({id, sweep ? now.Union(entry.last) : now, reinterpret_cast<std::uintptr_t>(entry.body)});
            entry.settled = false;
        } else {
            // Unmoved, its swept box is its box, the same as the last step's when that was settled too.
            const bool same = !fixedChanged && at < fixed_.size() && fixed_[at].id == id;
            if (same && !moved && sweep && entry.settled) {
                ++at;
            } else {
                const SweepBox box{id, sweep ? now.Union(entry.last) : now, 0};
                fixedChanged = fixedChanged || !same || !Same(fixed_[at].bounds, box.bounds);
                if (at < fixed_.size()) fixed_[at] = box;
                else fixed_.push_back(box);
                ++at;
            }
            entry.settled = !moved || !sweep;
        }
        entry.last = now;
        entry.hasLast = true;
    }
    fixedChanged = fixedChanged || at != fixed_.size();
    fixed_.resize(at);
    for (Rigidbody* body : bodies_) body->EndStep();

    // Two colliders without a body, or on the same body, never report: the sweep leaves them out,
    // so only ignored layers are left to check, when there are any.
    const std::vector<SweepPair>& pairs = sweep_.FindPairs(moving_, fixed_, fixedChanged);
    const bool anyIgnored = std::any_of(ignored_.begin(), ignored_.end(), [](std::uint32_t bits) { return bits != 0; });
    touching_.clear();
    if (!anyIgnored)
        touching_.assign(pairs.begin(), pairs.end());
    else
        for (const SweepPair& pair : pairs)
            if (Reports(Find(pair.first)->second, Find(pair.second)->second)) touching_.push_back(pair);

    exits_.clear();
    enters_.clear();
    std::set_difference(contacts_.begin(), contacts_.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(exits_));
    std::set_difference(touching_.begin(), touching_.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(enters_));
    for (const SweepPair& pair : exits_)
        if (EraseContact(contacts_, pair)) Dispatch(pair, Kind::Exit);
    for (const SweepPair& pair : enters_) {
        auto a = Find(pair.first), b = Find(pair.second);
        if (a == colliders_.end() || b == colliders_.end() || a->second.leaving || b->second.leaving) continue;
        if (InsertContact(contacts_, pair)) Dispatch(pair, Kind::Enter);
    }
}

void Physics::Interpolate(float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    for (Rigidbody* body : bodies_) body->ShowInterpolated(t);
}

void Physics::Dispatch(const SweepPair& pair, Kind kind) {
    auto a = Find(pair.first), b = Find(pair.second);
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
    auto s = Find(self), o = Find(other);
    if (s == colliders_.end() || o == colliders_.end()) return;
    BoxCollider* mine = s->second.collider;
    BoxCollider* theirs = o->second.collider;
    Rigidbody* myBody = BodyOf(s->second);
    Rigidbody* theirBody = BodyOf(o->second);

    // A callback may destroy either object or add components to it: both are held, and only the
    // components they had when the callbacks began are told.
    std::array<std::shared_ptr<GameObject>, 2> targets{mine->gameObject().shared_from_this()};
    if (myBody && &myBody->gameObject() != targets[0].get()) targets[1] = myBody->gameObject().shared_from_this();
    Collision collision{theirs, &theirs->gameObject(),
                        (myBody ? myBody->velocity : Vector3{}) - (theirBody ? theirBody->velocity : Vector3{})};
    auto keepTheirs = theirs->GetHandle<BoxCollider>();

    for (const auto& object : targets) {
        if (!object) continue;
        const std::size_t count = object->components().size();
        for (std::size_t i = 0; i < count && i < object->components().size(); ++i) {
            if (!object->components()[i]->listensToContacts_) continue;
            const std::shared_ptr<Component> component = object->components()[i];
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
