/** @file physics.cpp Moving bodies, finding contacts and telling both sides. */
#include "engine/physics/physics.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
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

// Bit for bit, so that a kept box is exactly the one that would be made again; eight bytes at a
// time and four for the rest, which the compiler keeps inline where it calls memcmp for a larger
// type.
template <typename T>
bool Same(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    constexpr std::size_t kWords = sizeof(T) / sizeof(std::uint64_t);
    constexpr bool kTail = sizeof(T) % sizeof(std::uint64_t) != 0;
    std::uint64_t x[kWords + 1] = {}, y[kWords + 1] = {};
    std::memcpy(x, &a, sizeof(T));
    std::memcpy(y, &b, sizeof(T));
    std::uint64_t differ = 0;
    for (std::size_t i = 0; i < kWords + (kTail ? 1 : 0); ++i) differ |= x[i] ^ y[i];
    return differ == 0;
}

// Where the pair is or would go in the sorted contacts, each pair read as one number (both ids
// below 2^32): halving without a branch, as a sweep of a few hundred pairs asks it for each.
template <typename Pair>
std::uint64_t PackedKey(const Pair& pair) {
    return pair.first << 32 | pair.second;
}

template <typename Pair>
std::size_t PackedLowerBound(const std::vector<Pair>& contacts, const SweepPair& pair) {
    if (contacts.empty()) return 0;
    const std::uint64_t wanted = PackedKey(pair);
    const Pair* base = contacts.data();
    for (std::size_t n = contacts.size(); n > 1;) {
        const std::size_t half = n / 2;
        base = PackedKey(base[half]) < wanted ? base + half : base;
        n -= half;
    }
    return static_cast<std::size_t>(base - contacts.data()) + (PackedKey(*base) < wanted ? 1 : 0);
}

}  // namespace

// Each physics counts its steps from a start far from every other's, so an object's mark from
// one never passes for another's.
Physics::Physics() {
    static std::atomic<std::uint64_t> starts{0};
    // One past the start, so that an unset mark (step 0) never reads as made the step before.
    step_ = (starts.fetch_add(1, std::memory_order_relaxed) << 40) + 1;
    listBuild_ = step_;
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
    nodesStale_ = true;
}

Physics::Colliders::iterator Physics::Find(std::uint64_t id) {
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                               [](const auto& e, std::uint64_t key) { return e.first < key; });
    return it != colliders_.end() && it->first == id ? it : colliders_.end();
}

// The table follows every change of the sorted contacts while their pairs pack into one number.
bool Physics::EraseContact(const SweepPair& pair) {
    const Contact contact{pair.first, pair.second};
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), contact);
    if (it == contacts_.end() || *it != contact) return false;
    contacts_.erase(it);
    if (tableValid_) table_.Erase(PackedKey(pair));
    return true;
}

bool Physics::InsertContact(const SweepPair& pair) {
    const Contact contact{pair.first, pair.second};
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), contact);
    if (it != contacts_.end() && *it == contact) return false;
    contacts_.insert(it, contact);
    if (tableValid_) table_.Insert(PackedKey(pair));
    return true;
}

void Physics::Remove(BoxCollider& collider) {
    auto it = Find(collider.id());
    if (it == colliders_.end() || it->second.leaving) return;
    it->second.leaving = true;
    nodesStale_ = true;
    const std::uint64_t id = collider.id();
    // Its contacts in their order. An exit callback may end others meanwhile, but none begins
    // with a leaving collider, so each time the next is the first one past the last told.
    const auto involves = [id](const Contact& pair) { return pair.first == id || pair.second == id; };
    for (auto next = std::find_if(contacts_.begin(), contacts_.end(), involves); next != contacts_.end();) {
        const Contact contact = *next;
        const SweepPair pair{contact.first, contact.second};
        contacts_.erase(next);
        if (tableValid_) table_.Erase(PackedKey(pair));
        Dispatch(pair, Kind::Exit);
        next = std::find_if(std::upper_bound(contacts_.begin(), contacts_.end(), contact), contacts_.end(), involves);
    }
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

void Physics::ListNodes(std::uint64_t hierarchyVersion) {
    nodes_.clear();
    ++listBuild_;
    for (auto& [id, entry] : colliders_) {
        entry.chainRemade = !entry.madeFromChain || entry.hierarchyVersion != hierarchyVersion;
        if (entry.chainRemade) {
            entry.body = entry.collider->attachedRigidbody();
            entry.hierarchyVersion = hierarchyVersion;
            entry.madeFromChain = true;
        }
        // Up to the first object listed already (or the top), then listed from the top down.
        chain_.clear();
        GameObject* object = &entry.collider->gameObject();
        for (; object && object->poseMark_.listed != listBuild_; object = object->parent()) chain_.push_back(object);
        std::uint32_t parent = object ? object->poseMark_.node : kNoNode;
        for (std::size_t i = chain_.size(); i-- > 0;) {
            GameObject::PoseMark& mark = chain_[i]->poseMark_;
            mark.listed = listBuild_;
            mark.node = static_cast<std::uint32_t>(nodes_.size());
            Node& node = nodes_.emplace_back();
            node.object = chain_[i];
            node.parent = parent;
            parent = mark.node;
        }
        entry.node = entry.collider->gameObject().poseMark_.node;
    }
    listedVersion_ = hierarchyVersion;
    nodesStale_ = false;
}

void Physics::MarkMovedNodes() {
    // Held apart from the members, which the writes to the marks might otherwise change.
    Node* const nodes = nodes_.data();
    const std::uint64_t step = step_;
    for (Node& node : nodes_) {
        GameObject& object = *node.object;
        GameObject::PoseMark& mark = object.poseMark_;
        bool moved = node.parent != kNoNode && nodes[node.parent].moved;
        // An object not marked by the last step was on no chain then: nothing kept rests on it.
        if (mark.step + 1 != step || !Same(object.transform_, mark.seen)) {
            moved = true;
            mark.seen = object.transform_;
            mark.seenIsIdentity = Same(mark.seen, Transform{});
        }
        mark.step = step;
        node.moved = moved;
    }
}

// Inline for the many boxes that stay; making one again is out of line.
inline bool Physics::Moved(const Entry& entry) const {
    const BoxCollider& collider = *entry.collider;
    return entry.chainRemade || nodes_[entry.node].moved || !Same(entry.center, collider.center) ||
           !Same(entry.size, collider.size);
}

inline Aabb Physics::WorldBoundsOf(Entry& entry, bool& moved) {
    moved = Moved(entry);
    return moved ? RemadeBoundsOf(entry) : entry.last;
}

Aabb Physics::RemadeBoundsOf(Entry& entry) {
    const BoxCollider& collider = *entry.collider;
    entry.chainRemade = false;
    entry.center = collider.center;
    entry.size = collider.size;
    return collider.BoundsAt(PoseOf(entry.node));
}

const PhysicsPose& Physics::PoseOf(std::uint32_t index) {
    Node& node = nodes_[index];
    if (node.poseStep == step_) return node.pose;
    node.poseStep = step_;
    // A child placed at its parent's origin (a car's colliders) walks the parent's chain from the
    // identity. Its first step up gives the parent's local pose again, bit for bit, unless a zero's
    // sign or a value that is not finite changes on the way: then the rest of the walk is the
    // parent's own, and its pose is the parent's. (The marks were taken this step, so the one
    // seen is the transform now.)
    if (node.parent != kNoNode && node.object->poseMark_.seenIsIdentity) {
        Node& parent = nodes_[node.parent];
        if (parent.identityCheckedStep != step_) {
            const Transform& up = parent.object->transform_;
            PhysicsPose first;
            PoseMath::Up(first, up.localPosition, up.localRotation, up.localScale);
            parent.identityStepsUpToItself = Same(first, PhysicsPose{up.localPosition, up.localRotation, up.localScale});
            parent.identityCheckedStep = step_;
        }
        if (parent.identityStepsUpToItself) {
            node.pose = PoseOf(node.parent);
            return node.pose;
        }
    }
    // As `PoseMath::Of` walks it.
    const Transform& own = node.object->transform_;
    PhysicsPose pose{own.localPosition, own.localRotation, own.localScale};
    for (std::uint32_t up = node.parent; up != kNoNode; up = nodes_[up].parent) {
        const Transform& t = nodes_[up].object->transform_;
        PoseMath::Up(pose, t.localPosition, t.localRotation, t.localScale);
    }
    node.pose = pose;
    return node.pose;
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
    if (nodesStale_ || listedVersion_ != hierarchyVersion) ListNodes(hierarchyVersion);
    MarkMovedNodes();
    moving_.clear();
    // The fixed boxes are kept in place from the last step and told apart from it as they come,
    // bit for bit; from the first that differs on, they are written again.
    bool fixedChanged = false;
    std::size_t at = 0;
    // Until a fixed box changes, none is added or removed, so these hold.
    const SweepBox* const kept = fixed_.data();
    const std::size_t keptCount = fixed_.size();
    for (auto& [id, entry] : colliders_) {
        // Unmoved, a fixed box's swept box is its box, the same as the last step's when that was
        // settled too: it is kept in its place as it stands.
        if (!entry.body && entry.settled && !fixedChanged && at < keptCount && kept[at].id == id && !Moved(entry)) {
            ++at;
            continue;
        }
        bool moved = false;
        const Aabb now = WorldBoundsOf(entry, moved);
        const bool sweep = entry.hasLast && !(entry.body && entry.body->TeleportedThisStep());
        if (entry.body) {
            moving_.push_back({id, sweep ? now.Union(entry.last) : now, reinterpret_cast<std::uintptr_t>(entry.body)});
            entry.settled = false;
        } else {
            const bool same = !fixedChanged && at < fixed_.size() && fixed_[at].id == id;
            const SweepBox box{id, sweep ? now.Union(entry.last) : now, 0};
            fixedChanged = fixedChanged || !same || !Same(fixed_[at].bounds, box.bounds);
            if (at < fixed_.size()) fixed_[at] = box;
            else fixed_.push_back(box);
            ++at;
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
    const std::vector<SweepPair>& found = sweep_.FindPairsInSweepOrder(moving_, fixed_, fixedChanged);
    const bool anyIgnored = std::any_of(ignored_.begin(), ignored_.end(), [](std::uint32_t bits) { return bits != 0; });
    const std::vector<SweepPair>* touching = &found;
    if (anyIgnored) {
        touching_.clear();
        for (const SweepPair& pair : found)
            if (Reports(Find(pair.first)->second, Find(pair.second)->second)) touching_.push_back(pair);
        touching = &touching_;
    }

    // The contacts that ended, in their order, and the pairs that began, sorted: what the two
    // sorted lists' differences would be, without sorting all that touch.
    enters_.clear();
    exits_.clear();
    // Ids are handed out in order, so while the last fits in 32 bits every pair is one number.
    const bool packed = lastId_ <= std::numeric_limits<std::uint32_t>::max();
    if (!packed) tableValid_ = false;
    if (packed && touching == &found) {
        // The contacts by number in a table kept from the last step; each pair found is marked
        // seen this step, and the unseen ones, sorted, are the contacts' order (one number each).
        if (!tableValid_) {
            table_.Clear();
            for (const Contact& pair : contacts_) table_.Insert(PackedKey(pair));
            tableValid_ = true;
        }
        std::size_t seen = 0;
        for (const SweepPair& pair : found) {
            const ContactTable::Seen was = table_.See(PackedKey(pair), step_);
            if (was == ContactTable::Seen::Absent) enters_.push_back(pair);
            else if (was == ContactTable::Seen::First) ++seen;
        }
        if (seen != contacts_.size()) {
            unseen_.clear();
            table_.Unseen(step_, unseen_);
            std::sort(unseen_.begin(), unseen_.end());
            for (const std::uint64_t key : unseen_) exits_.push_back({key >> 32, key & 0xFFFFFFFFu});
        }
    } else {
        stillTouching_.assign(contacts_.size(), 0);
        for (const SweepPair& pair : *touching) {
            const std::size_t at =
                packed ? PackedLowerBound(contacts_, pair)
                       : static_cast<std::size_t>(std::lower_bound(contacts_.begin(), contacts_.end(), Contact{pair.first, pair.second}) - contacts_.begin());
            if (at < contacts_.size() && contacts_[at] == Contact{pair.first, pair.second}) stillTouching_[at] = 1;
            else enters_.push_back(pair);
        }
        for (std::size_t i = 0; i < contacts_.size(); ++i)
            if (!stillTouching_[i]) exits_.push_back({contacts_[i].first, contacts_[i].second});
    }
    std::sort(enters_.begin(), enters_.end());
    for (const SweepPair& pair : exits_)
        if (EraseContact(pair)) Dispatch(pair, Kind::Exit);
    for (const SweepPair& pair : enters_) {
        auto a = Find(pair.first), b = Find(pair.second);
        if (a == colliders_.end() || b == colliders_.end() || a->second.leaving || b->second.leaving) continue;
        if (InsertContact(pair)) Dispatch(pair, Kind::Enter, a, b);
    }
}

void Physics::Interpolate(float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    for (Rigidbody* body : bodies_) body->ShowInterpolated(t);
}

void Physics::Dispatch(const SweepPair& pair, Kind kind) {
    auto a = Find(pair.first), b = Find(pair.second);
    if (a == colliders_.end() || b == colliders_.end()) return;
    Dispatch(pair, kind, a, b);
}

void Physics::Dispatch(const SweepPair& pair, Kind kind, Colliders::iterator a, Colliders::iterator b) {
    // The first side is told with the entries just found; no callback has run since.
    const bool trigger = a->second.collider->isTrigger || b->second.collider->isTrigger;
    if (kind == Kind::Enter) {
        const SweepPair outer = entering_;
        const int outerSides = enteringSides_;
        entering_ = pair;
        enteringSides_ = 1;
        Notify(a, b, trigger, kind);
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
    if (sides >= 1) Notify(a, b, trigger, kind);
    if (sides >= 2) Notify(pair.second, pair.first, trigger, kind);
}

void Physics::Notify(std::uint64_t self, std::uint64_t other, bool trigger, Kind kind) {
    // Looked up again for the second side: a callback may have removed either collider.
    auto s = Find(self), o = Find(other);
    if (s == colliders_.end() || o == colliders_.end()) return;
    Notify(s, o, trigger, kind);
}

void Physics::Notify(Colliders::iterator s, Colliders::iterator o, bool trigger, Kind kind) {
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
            auto* listener = ComponentCast<ContactListener>(component.get());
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
