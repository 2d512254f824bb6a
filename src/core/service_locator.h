/** @file service_locator.h A table from a type to the one service registered under it. */
#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <type_traits>

#include "engine/component.h"

/// The key is the type argument, not the object's own type, so a service may register under an
/// interface. A scene component is held weakly: once destroyed it resolves to none even if it
/// never deregistered. Main thread only.
class ServiceLocator {
public:
    template <typename T, typename S>
    static void Register(S* service) {
        T* asKey = service;
        if constexpr (std::is_base_of_v<engine::Component, S>) {
            auto handle = static_cast<engine::Component*>(service)->GetHandle();
            Services()[typeid(T)] = [handle, asKey]() -> void* { return handle ? asKey : nullptr; };
        } else {
            Services()[typeid(T)] = [asKey]() -> void* { return asKey; };
        }
    }
    template <typename T>
    static T* Resolve() {
        auto it = Services().find(typeid(T));
        return it == Services().end() ? nullptr : static_cast<T*>(it->second());
    }
    template <typename T>
    static void Deregister() {
        Services().erase(typeid(T));
    }
    static void Reset() { Services().clear(); }

private:
    static std::map<std::type_index, std::function<void*()>>& Services() {
        static std::map<std::type_index, std::function<void*()>> services;
        return services;
    }
};
