/** @file event_handler.h A bus listener: a target and a method, equal when both are the same. */
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "core/event.h"
#include "engine/component.h"

namespace Events {

/// Two handlers are equal when they call the same method on the same target, so a handler made
/// afresh for an object and method removes the one registered earlier. A handler bound to a scene
/// component (or to a weakly held object) is skipped once its target is destroyed, instead of
/// calling into freed memory.
class EventHandler {
public:
    using Call = std::function<void(Event&)>;

    /// A method of a target object.
    template <typename T, typename E>
        requires std::is_base_of_v<Event, E>
    static EventHandler Bind(T* target, void (T::*method)(E&)) {
        EventHandler h;
        h.target_ = target;
        static_assert(sizeof(method) <= sizeof(h.method_));
        std::memcpy(h.method_.data(), &method, sizeof(method));
        h.call_ = [target, method](Event& e) { (target->*method)(static_cast<E&>(e)); };
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            auto weak = std::weak_ptr<engine::Component>(static_cast<engine::Component*>(target)->shared_from_this());
            h.alive_ = [weak] {
                auto locked = weak.lock();
                return locked && !locked->IsDestroyed();
            };
        }
        return h;
    }

    /// A method of an object held by shared pointer; skipped once the object is gone.
    template <typename T, typename E>
        requires std::is_base_of_v<Event, E>
    static EventHandler Bind(const std::shared_ptr<T>& target, void (T::*method)(E&)) {
        EventHandler h = Bind(target.get(), method);
        std::weak_ptr<T> weak = target;
        h.alive_ = [weak] { return !weak.expired(); };
        h.call_ = [weak, method](Event& e) {
            if (auto t = weak.lock()) (t.get()->*method)(static_cast<E&>(e));
        };
        return h;
    }

    /// A free function.
    static EventHandler Function(void (*function)(Event&)) {
        EventHandler h;
        h.target_ = reinterpret_cast<const void*>(function);
        h.call_ = function;
        return h;
    }

    /// Any callable, identified by a key of the caller's choosing (usually its owner's address)
    /// and a tag for owners that register more than one.
    static EventHandler Keyed(const void* key, int tag, Call call) {
        EventHandler h;
        h.target_ = key;
        std::memcpy(h.method_.data(), &tag, sizeof(tag));
        h.call_ = std::move(call);
        return h;
    }

    bool IsAlive() const { return !alive_ || alive_(); }
    void operator()(Event& e) const { call_(e); }

    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        return a.target_ == b.target_ && a.method_ == b.method_;
    }

private:
    const void* target_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    Call call_;
    std::function<bool()> alive_;
};

}  // namespace Events
