/** @file singleton.h Scene-resident managers found by type on first use. */
#pragma once

#include <string>
#include <typeinfo>

#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/log.h"

namespace detail {
/// The readable, namespace-qualified name of a type.
std::string FullTypeName(const std::type_info& type);
}  // namespace detail

/// Base of the scene managers: `Instance()` gives the remembered manager of type T, searching the
/// loaded scenes for an active one when none is remembered or the remembered one was destroyed.
/// Destroying any T forgets it. Managers that override `Bind`/`Release` call the base.
template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (!_instance) {
            T* found = engine::Engine::Exists() ? engine::Engine::Current().FindObjectOfType<T>() : nullptr;
            _instance = found ? found->template GetHandle<T>() : engine::Handle<T>();
        }
        T* result = _instance.Get();
        if (!result) engine::Log::Warning("No " + detail::FullTypeName(typeid(T)) + " instance set");
        return result;
    }

    /// True while a manager is remembered (and alive); never searches or warns.
    static bool IsInstantiated() { return static_cast<bool>(_instance); }
    /// The remembered manager while it is alive, else none; never searches or warns.
    static T* InstanceIfAny() { return _instance.Get(); }

protected:
    virtual void Bind() { Instance(); }
    virtual void Release() { _instance.Reset(); }

    void Awake() override { Bind(); }
    void OnDestroy() override { Release(); }

private:
    static inline engine::Handle<T> _instance;
};
