/** @file handle.h Weak references to engine objects that test as gone once destroyed. */
#pragma once

#include <memory>

namespace engine {

/// A reference that never dangles: it reads as empty once its target is destroyed.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::weak_ptr<T> target) : target_(std::move(target)) {}
    template <typename U>
    Handle(const Handle<U>& other) : target_(other.Weak()) {}

    T* Get() const {
        auto locked = target_.lock();
        if (!locked || locked->IsDestroyed()) return nullptr;
        return locked.get();
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { target_.reset(); }
    const std::weak_ptr<T>& Weak() const { return target_; }

    friend bool operator==(const Handle& a, const Handle& b) {
        return !a.target_.owner_before(b.target_) && !b.target_.owner_before(a.target_);
    }

private:
    std::weak_ptr<T> target_;
};

}  // namespace engine
