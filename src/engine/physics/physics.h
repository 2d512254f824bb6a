/** @file physics.h The physics step of one engine: bodies, the contact sweep, callbacks, raycasts. */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics/aabb.h"
#include "engine/physics/contact_sweep.h"
#include "engine/physics/contact_table.h"
#include "engine/physics/pose_math.h"
#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace engine {

class BoxCollider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    BoxCollider* collider = nullptr;
};

/// After each fixed step's `FixedUpdate` the engine calls `Step`: bodies move, every enabled
/// collider's box is swept from its pose of the previous step to its pose now (so a fast box
/// never skips a thin one), and pairs that began or ended touching are told, exits before
/// enters, each in the order of the two colliders' creation, the older side first. A pair is
/// reported only when at least one side is on a rigid body, the two are not on the same body
/// and their layers are not ignored. A collider disabled or destroyed reports its exits at once.
class Physics {
public:
    static constexpr int kAllLayers = -1;

    Physics();

    /// The nearest collider the ray enters within `maxDistance` on the layers of the mask; a ray
    /// starting inside a box does not hit it. Uses the running engine.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = kAllLayers,
                        bool queryTriggers = true);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    bool RaycastIn(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                   bool queryTriggers) const;
    void SetIgnored(int layerA, int layerB, bool ignore);
    bool IsIgnored(int layerA, int layerB) const;

    /// One physics step of `seconds`.
    void Step(float seconds);
    /// Shows interpolated bodies at `fraction` (0 to 1) of the way from the last step to the next.
    void Interpolate(float fraction);

    /// Pairs touching after the last step (or since a collider left).
    std::size_t ContactCount() const { return contacts_.size(); }

    // Used by the colliders and bodies.
    std::uint64_t NextId() { return ++lastId_; }
    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

private:
    static constexpr std::uint32_t kNoNode = 0xFFFFFFFFu;
    struct Entry {
        // What every step reads first, together.
        BoxCollider* collider = nullptr;
        Rigidbody* body = nullptr;
        std::uint32_t node = kNoNode;  // its object in `nodes_`
        bool settled = false;  // without a body, and its last swept box was `last` itself
        bool chainRemade = false;  // its parents were looked up again this step
        bool hasLast = false;
        bool leaving = false;
        // What `last` was made from, with `hierarchyVersion`; the same again gives the same box,
        // so it is kept.
        Vector3 center, size;
        Aabb last;
        std::uint64_t hierarchyVersion = 0;
        bool madeFromChain = false;
    };
    // An object some collider's box is made through: the collider's own or a parent of it.
    struct Node {
        GameObject* object = nullptr;
        std::uint32_t parent = kNoNode;
        bool moved = true;  // it or a parent changed its transform since the last step
        std::uint64_t poseStep = 0;  // the step `pose` was composed in
        PhysicsPose pose;
        // Whether one step up from the identity gives this object's local pose bit for bit, as
        // found in `identityCheckedStep`.
        std::uint64_t identityCheckedStep = 0;
        bool identityStepsUpToItself = false;
    };
    enum class Kind { Enter, Exit };

    bool Reports(const Entry& a, const Entry& b) const;
    /// Looks every collider's parents up again where the hierarchy changed, and lists the objects
    /// of all their chains, each parent before its children.
    void ListNodes(std::uint64_t hierarchyVersion);
    /// Compares every listed object with the last step, parents first: an object moved when it or
    /// a parent did, or when it was listed on no chain the step before.
    void MarkMovedNodes();
    /// Whether anything the collider's box is made from changed since it was made.
    bool Moved(const Entry& entry) const;
    /// The collider's world box now: kept from the last step when nothing it is made from moved.
    Aabb WorldBoundsOf(Entry& entry, bool& moved);
    Aabb RemadeBoundsOf(Entry& entry);
    /// The listed object's world pose, composed once a step.
    const PhysicsPose& PoseOf(std::uint32_t node);
    /// The collider's rigid body, as `BoxCollider::attachedRigidbody` finds it.
    Rigidbody* BodyOf(const Entry& entry) const;
    using Colliders = std::vector<std::pair<std::uint64_t, Entry>>;
    Colliders::iterator Find(std::uint64_t id);
    bool EraseContact(const SweepPair& pair);
    bool InsertContact(const SweepPair& pair);
    void Dispatch(const SweepPair& pair, Kind kind);
    void Dispatch(const SweepPair& pair, Kind kind, Colliders::iterator a, Colliders::iterator b);
    void Notify(std::uint64_t self, std::uint64_t other, bool trigger, Kind kind);
    void Notify(Colliders::iterator self, Colliders::iterator other, bool trigger, Kind kind);

    Colliders colliders_;  // by id, which is creation order
    std::vector<Rigidbody*> bodies_;
    // A pair as the sorted contacts hold it: copied as plain memory, so a contact comes or goes
    // by one move of those after it.
    struct Contact {
        std::uint64_t first = 0, second = 0;
        friend auto operator<=>(const Contact&, const Contact&) = default;
    };
    std::vector<Contact> contacts_;  // sorted
    ContactTable table_;  // the contacts again, while `tableValid_`
    bool tableValid_ = false;
    std::array<std::uint32_t, 32> ignored_{};
    ContactSweep sweep_;
    // The boxes of a step, those on bodies apart from the rest (kept from step to step, so the
    // sweep keeps their order while they stay); then the step's pair lists.
    std::vector<SweepBox> moving_, fixed_;
    std::vector<SweepPair> touching_, exits_, enters_;
    std::vector<std::uint8_t> stillTouching_;  // per contact, whether this step's sweep found it
    std::vector<std::uint64_t> unseen_;
    // The objects of every collider's chain, listed again when a collider comes or goes or the
    // hierarchy changes (`listedVersion_`), numbered by build in the objects' own marks.
    std::vector<Node> nodes_;
    std::vector<GameObject*> chain_;
    bool nodesStale_ = true;
    std::uint64_t listedVersion_ = 0;
    std::uint64_t listBuild_;
    std::uint64_t lastId_ = 0;
    std::uint64_t step_;  // counts steps, from a start of its own per physics (see the marks)
    // The pair whose enter is being told and how many of its sides it reached: a contact ended
    // from inside that callback tells its exit only to the sides that heard the enter.
    SweepPair entering_{};
    int enteringSides_ = 0;
};

}  // namespace engine
