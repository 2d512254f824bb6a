/** @file game_object.cpp Hierarchy and activation of scene objects. */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Works out whether objects are active through their parents, and wakes, enables or disables
// components when that answer changes. SetActive and SetParent read the old answer, make the
// change, raise this shared epoch to outdate cached answers, then send a real difference down the
// tree. The epoch starts at 1 and each object's stamp at 0, so the first question is always
// computed.
std::uint64_t GameObject::activeEpoch_ = 1;

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}
GameObject::~GameObject() = default;

bool GameObject::FindActiveInHierarchy() const {
    // Asked for every component several times a frame: the walk up reads the parents without
    // taking a share of them. A destroyed parent reads as none, as `parent()` does.
    for (const GameObject* o = this;;) {
        if (!o->activeSelf_ || o->destroyed_) return false;
        // The weak handle is tested first, because the raw pointer may be followed only while the
        // parent still exists.
        if (o->parent_.Weak().expired() || o->parentRaw_->destroyed_) return true;
        o = o->parentRaw_;
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    ActivityChanged();
    const bool now = activeInHierarchy();
    // Under an inactive parent both answers are false, so flipping the flag calls nothing.
    if (was != now) OnHierarchyActiveChanged(now);
}

void GameObject::OnHierarchyActiveChanged(bool nowActive) {
    auto& engine = Engine::Current();
    ScratchLists<std::shared_ptr<Component>>::Lease snapshot(engine.componentSnapshots_);
    // The snapshot shares ownership, so callbacks that add or remove components can neither break
    // this walk nor free one it still has to visit.
    snapshot.list().assign(components_.begin(), components_.end());
    for (const auto& component : snapshot.list()) {
        if (component->IsDestroyed()) continue;
        if (nowActive) {
            if (engine.buildDepth_ > 0) continue;  // woken when the build ends
            engine.Awaken(*component);
            engine.EnableIfLive(*component);
        } else {
            engine.DisableIfEnabled(*component);
            engine.StopRoutinesOf(*component);
        }
    }
    ScratchLists<GameObject*>::Lease children(engine.childSnapshots_);
    // Children are gathered after the component callbacks, so the list reflects what those
    // callbacks attached or detached.
    for (const auto& child : children_)
        if (GameObject* c = child.Get()) children.list().push_back(c);
    for (GameObject* child : children.list())
        if (child->activeSelf_) child->OnHierarchyActiveChanged(nowActive);
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> result;
    for (const auto& child : children_)
        if (GameObject* c = child.Get()) result.push_back(c);
    return result;
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent()) return;
    for (GameObject* p = newParent; p; p = p->parent())
        if (p == this) return;  // would make a cycle
    const bool was = activeInHierarchy();
    if (GameObject* old = parent()) {
        // Handles that no longer resolve are dropped in the same pass.
        std::erase_if(old->children_, [this](const Handle<GameObject>& h) { return h.Get() == this || !h; });
    }
    parent_ = newParent ? newParent->GetHandle() : Handle<GameObject>();
    parentRaw_ = newParent;
    // Must precede the second activeInHierarchy call, which would otherwise return the answer
    // cached under the old parent.
    ActivityChanged();
    ++Engine::Current().hierarchyVersion_;
    if (newParent) newParent->children_.push_back(GetHandle());
    const bool now = activeInHierarchy();
    if (was != now) OnHierarchyActiveChanged(now);
}

void GameObject::SetAsLastSibling() {
    GameObject* p = parent();
    if (!p) return;
    std::erase_if(p->children_, [this](const Handle<GameObject>& h) { return h.Get() == this || !h; });
    p->children_.push_back(GetHandle());
}

void GameObject::Attach(std::shared_ptr<Component> component, std::uint8_t phases, bool listensToContacts) {
    auto& engine = Engine::Current();
    component->owner_ = this;
    component->phases_ = phases;
    component->listensToContacts_ = listensToContacts;
    component->order_ = ++engine.lastComponentOrder_;
    components_.push_back(component);
    if (dynamic_cast<const Rigidbody*>(component.get())) ++engine.hierarchyVersion_;
    engine.List(*component);
    // During a build the component is queued even on an inactive object. Otherwise one added to an
    // inactive object stays unwoken until OnHierarchyActiveChanged reaches it.
    if (engine.buildDepth_ > 0) {
        engine.pendingAwake_.push_back(component->GetHandle());
    } else if (activeInHierarchy()) {
        engine.Awaken(*component);
        engine.EnableIfLive(*component);
    }
}

}  // namespace engine
