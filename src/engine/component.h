/** @file component.h Behaviour attached to a scene object, called back by the engine's frame loop. */
#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {

class GameObject;

/// Identifies a started routine so it can be stopped early.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

/// Where a component stands in a frame phase's walk: its scene (in load order, the persistent
/// scene last), its object within the scene, itself within the object.
struct FrameOrder {
    std::uint64_t scene = 0, object = 0, component = 0;
    friend auto operator<=>(const FrameOrder&, const FrameOrder&) = default;
};

/// Callbacks run in this order: Awake and OnEnable when the object becomes live and active,
/// Start before the first frame update, then per frame FixedUpdate (per physics step), Update,
/// routines and LateUpdate; OnDisable and OnDestroy at the end of the frame of a Destroy.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Enabled and on an object active in its hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    /// Starts a routine owned by this component; its first step runs inside this call.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <typename T = Component>
    Handle<T> GetHandle() {
        return Handle<T>(std::weak_ptr<T>(std::static_pointer_cast<T>(shared_from_this())));
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Physics;

    // The frame phases a type overrides, so that the engine walks a component only in those. An
    // override hidden from here (a private one) counts as one.
    // kGui: a GuiComponent, listed for the immediate-mode pass so that a frame finds its few drawers
    // without a walk of every component.
    enum PhaseBits : std::uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8, kGui = 16 };
    // `&T::Update` names Component's own when T declares none; one it may not name is T's own.
#define NIGHTLANE_OVERRIDES(phase)                                                          \
    template <typename T>                                                                   \
    static constexpr bool Overrides##phase() {                                              \
        if constexpr (requires { &T::phase; })                                              \
            return !std::is_same_v<decltype(&T::phase), void (Component::*)()>;             \
        else                                                                                \
            return true;                                                                    \
    }
    NIGHTLANE_OVERRIDES(Start)
    NIGHTLANE_OVERRIDES(FixedUpdate)
    NIGHTLANE_OVERRIDES(Update)
    NIGHTLANE_OVERRIDES(LateUpdate)
#undef NIGHTLANE_OVERRIDES
    template <typename T>
    static constexpr std::uint8_t PhasesOf() {
        return (OverridesStart<T>() ? kStart : 0) | (OverridesFixedUpdate<T>() ? kFixedUpdate : 0) |
               (OverridesUpdate<T>() ? kUpdate : 0) | (OverridesLateUpdate<T>() ? kLateUpdate : 0) |
               (requires { typename T::DrawsInGuiPass; } ? kGui : 0);
    }

    GameObject* owner_ = nullptr;
    std::uint64_t order_ = 0;  // creation order among all components
    FrameOrder listedAt_;      // the place of its entries in the phase lists
    std::uint8_t phases_ = 0;
    bool listed_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
    bool listensToContacts_ = false;  // a ContactListener: the only kind the contact callbacks cast to
};

namespace detail {
// Per target type, sets of two words, each holding a component type's `type_info` address
// (above the low 16 bits), the offset from its Component to its T (bits 1 to 15) and whether the
// cast holds (bit 0): one word is written and read whole, so threads racing on a set still see
// whole answers.
template <typename T>
inline std::atomic<std::uint64_t> castCache[128]{};
}  // namespace detail

/// `dynamic_cast<T*>` of a component, which the engine and the game ask many times a frame. A
/// type fixes whether its objects hold a T and where, so the answer is kept per type; across
/// shared libraries a cast compares type names, and this spares that.
template <typename T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    // Named first: gcc 12 takes the static type for `typeid` inside a cast that initialises.
    const std::type_info& info = typeid(*component);
    const auto type = reinterpret_cast<std::uintptr_t>(&info);
    // Two ways per set: a walk up a car's objects asks one T of its dozens of component types,
    // whose records lie close together in the library's data; a multiplied hash spreads them.
    std::atomic<std::uint64_t>* set = &detail::castCache<T>[((type * 0x9E3779B97F4A7C15ull) >> 58) * 2];
    char* base = reinterpret_cast<char*>(component);
    for (int way = 0; way < 2; ++way) {
        const std::uint64_t word = set[way].load(std::memory_order_relaxed);
        if ((word >> 16) != type) continue;
        if (!(word & 1)) return nullptr;
        const auto offset = static_cast<std::int16_t>(static_cast<std::uint16_t>(word)) >> 1;
        return reinterpret_cast<T*>(base + offset);
    }
    T* cast = dynamic_cast<T*>(component);
    const std::ptrdiff_t offset =
        cast ? reinterpret_cast<char*>(const_cast<std::remove_const_t<T>*>(cast)) - base : 0;
    if (type >> 48 == 0 && offset >= -16384 && offset < 16384) {
        // The newer answer goes first, the older one second.
        set[1].store(set[0].load(std::memory_order_relaxed), std::memory_order_relaxed);
        set[0].store(static_cast<std::uint64_t>(type) << 16 | (static_cast<std::uint64_t>(offset) & 0x7FFF) << 1 |
                         (cast ? 1 : 0),
                     std::memory_order_relaxed);
    }
    return cast;
}

}  // namespace engine
