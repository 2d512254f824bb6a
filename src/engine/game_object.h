/** @file game_object.h Scene objects: name, active flag, transform hierarchy and components. */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/physics/contact_listener.h"
#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace engine {

class Scene;

struct Transform {
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
};

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(std::string name, Scene* scene);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const {
        if (activeAt_ != activeEpoch_) {
            activeCached_ = FindActiveInHierarchy();
            activeAt_ = activeEpoch_;
        }
        return activeCached_;
    }
    void SetActive(bool active);

    /// Asked many times a step by the physics and the pose math: read without taking a share.
    GameObject* parent() const {
        return parent_.Weak().expired() || parentRaw_->destroyed_ ? nullptr : parentRaw_;
    }
    /// Children in the order they were attached; destroyed ones are skipped.
    std::vector<GameObject*> children() const;
    /// Each child as `children` lists them, without a copy of the list: `f` must not attach,
    /// detach or destroy children of this object.
    template <typename F>
    void ForEachChild(F&& f) const {
        for (const auto& child : children_)
            if (GameObject* c = child.Get()) f(*c);
    }
    /// Attaches under a parent (none for the scene root), keeping local position, rotation and scale.
    void SetParent(GameObject* parent);
    /// Moves the object to the end of its parent's children (drawn above its siblings).
    void SetAsLastSibling();

    bool IsDestroyed() const { return destroyed_; }
    bool IsPendingDestroy() const { return pendingDestroy_; }
    Handle<GameObject> GetHandle() { return Handle<GameObject>(weak_from_this()); }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), Component::PhasesOf<T>(), std::is_base_of_v<ContactListener, T>);
        return ref;
    }

    /// The first live component of type T, or none.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* child : children())
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    /// The first live component of type T on this object or the nearest parent holding one.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    /// The tag that scene code finds and tells objects by ("Untagged" unless set).
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    /// The layer (0 to 31, `LayerMask`) that raycasts and the contact table filter by.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer >= 0 && layer < 32 ? layer : 0; }

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend class Physics;

    void Attach(std::shared_ptr<Component> component, std::uint8_t phases, bool listensToContacts);
    void OnHierarchyActiveChanged(bool nowActive);
    bool FindActiveInHierarchy() const;
    /// Called whenever any object's active flag, parent or destruction changes, which is what
    /// every object's `activeInHierarchy` hangs on: each keeps its answer until then.
    static void ActivityChanged() { ++activeEpoch_; }

    // The physics step that last compared this transform, and the object's place in that
    // physics' list of the objects colliders hang from (valid while `listed` is its build's).
    struct PoseMark {
        std::uint64_t step = 0;
        Transform seen;
        bool seenIsIdentity = false;  // `seen` is the identity, bit for bit
        std::uint64_t listed = 0;
        std::uint32_t node = 0;
    };
    // First, side by side: every physics step compares each transform with what it last saw.
    Transform transform_;
    PoseMark poseMark_;
    std::string name_;
    Scene* scene_;
    std::uint64_t order_ = 0;  // creation order, renewed when moved to the persistent scene
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    Handle<GameObject> parent_;
    GameObject* parentRaw_ = nullptr;  // valid while `parent_` has not expired
    std::vector<Handle<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static std::uint64_t activeEpoch_;
    mutable std::uint64_t activeAt_ = 0;
    mutable bool activeCached_ = false;
};

}  // namespace engine
