/** @file live_component.h A component kept for reads many times a frame, without taking a share each time. */
#pragma once

#include <memory>

#include "engine/component.h"

/// What `engine::Handle::Get` answers (none once the component is freed or destroyed), read
/// from a pointer and a weak reference that is only tested, never locked: no atomic count per
/// read. `T` is the component or an interface it implements.
template <typename T>
class LiveComponent {
public:
    LiveComponent() = default;
    LiveComponent(T* target, engine::Component* owner)
        : target_(target), owner_(owner), alive_(owner ? owner->weak_from_this() : std::weak_ptr<engine::Component>()) {}

    T* Get() const { return alive_.expired() || owner_->IsDestroyed() ? nullptr : target_; }

private:
    T* target_ = nullptr;
    engine::Component* owner_ = nullptr;
    std::weak_ptr<engine::Component> alive_;
};
