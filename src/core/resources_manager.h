/** @file resources_manager.h Built-in assets by path pattern, with the sprite placeholder and the path cache. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/cache_manager.h"
#include "core/console.h"
#include "core/routine_utils.h"
#include "engine/engine.h"

/// Patterns hold "{0}", "{1}" ... filled from the arguments. Arguments often come from
/// configuration or save texts, so a filled path that would leave the resources folder (a
/// separator or ".." in an argument, an absolute or climbing pattern) loads nothing.
namespace ResourcesManager {

/// The pattern with the arguments put in when any are given; else the pattern unchanged.
std::string ToPath(std::string_view pattern, const std::vector<std::string>& arguments = {});

template <typename T>
std::string ToPathDefault() {
    return std::is_base_of_v<engine::Sprite, T> ? "Sprites/outofimage" : "";
}

/// Whether the configuration names a picture (a name below "Sprites/"); the layer that holds the
/// configuration sets it.
void SetSpriteNameCheck(std::function<bool(std::string_view name)> check);

namespace detail {
bool IsNamedSprite(std::string_view name);
/// True the first time a path is reported, so a missing picture asked for every frame warns once.
bool FirstFailureOf(const std::string& path);
/// A picture that is not among the resources: the configuration's named placeholder, or none
/// with a warning (once per path).
std::shared_ptr<engine::Sprite> MissingSprite(const std::string& path);
/// The filled path, or none when it is malformed or not safe to load.
std::optional<std::string> SafePath(std::string_view pattern, const std::vector<std::string>& arguments);

template <typename T>
std::shared_ptr<T> LoadAt(const std::optional<std::string>& path) {
    if (!path || path->empty() || !engine::Engine::Exists()) return nullptr;
    return engine::Engine::Current().resources().Load<T>(*path);
}
}  // namespace detail

template <typename T>
std::shared_ptr<T> Load(std::string_view pattern, const std::vector<std::string>& arguments = {}) {
    const std::string path = pattern.empty() ? ToPathDefault<T>() : ToPath(pattern, arguments);
    auto asset = detail::LoadAt<T>(pattern.empty() ? std::optional(path) : detail::SafePath(pattern, arguments));
    if (!asset) asset = detail::LoadAt<T>(ToPathDefault<T>());
    if constexpr (std::is_same_v<T, engine::Sprite>) {
        if (!asset) asset = detail::MissingSprite(path);
    } else {
        if (!asset) Console::Warning("Loading from resources failed, path: " + path, ConsoleChannelType::Default);
    }
    return asset;
}

template <typename T>
std::shared_ptr<T> LoadCache(std::string_view pattern, const std::vector<std::string>& arguments = {}) {
    if (pattern.empty()) return nullptr;
    const std::string path = ToPath(pattern, arguments);
    if (CacheManager::ContainsKey(path)) return CacheManager::GetObject<T>(path);
    auto asset = detail::LoadAt<T>(detail::SafePath(pattern, arguments));
    if (!asset) {
        Console::Warning("Loading from resources failed! Resource path URI: <b><i>\"" + path + "\"</i></b>",
                         ConsoleChannelType::Default);
    }
    CacheManager::AddObject(path, asset);
    return asset;
}

/// An asynchronous load: polled every 100 ms of real time by a routine on the shared runner.
template <typename T>
struct LoadTask {
    bool IsCompleted = false;
    std::shared_ptr<T> Result;
};

template <typename T>
std::shared_ptr<LoadTask<T>> LoadAsync(std::string_view pattern, const std::vector<std::string>& arguments = {}) {
    auto task = std::make_shared<LoadTask<T>>();
    const std::optional<std::string> path =
        pattern.empty() ? std::optional(ToPathDefault<T>()) : detail::SafePath(pattern, arguments);
    RoutineUtils::Start([](std::shared_ptr<LoadTask<T>> task, std::optional<std::string> path) -> engine::Routine {
        // The engine's loads finish within a frame here; the poll keeps the callers' timing honest.
        co_yield RoutineUtils::WaitForRealTime(0.1f);
        task->Result = detail::LoadAt<T>(path);
        task->IsCompleted = true;
    }(task, path));
    return task;
}

inline std::shared_ptr<engine::Template> LoadTemplate(std::string_view pattern,
                                                      const std::vector<std::string>& arguments = {}) {
    return Load<engine::Template>(pattern, arguments);
}

/// A new object from the template at the scene root or under the parent (local values kept).
engine::GameObject* InstantiateTemplate(engine::GameObject* parent, std::string_view pattern,
                                        const std::vector<std::string>& arguments = {});
/// As above, through the path cache; a missing template gives none and a warning.
engine::GameObject* InstantiateCachedTemplate(engine::GameObject* parent, std::string_view pattern,
                                              const std::vector<std::string>& arguments = {});

template <typename T>
T* InstantiateTemplate(engine::GameObject* parent, std::string_view pattern, const std::vector<std::string>& arguments = {}) {
    engine::GameObject* object = InstantiateTemplate(parent, pattern, arguments);
    return object ? object->GetComponent<T>() : nullptr;
}

template <typename T>
T* InstantiateCachedTemplate(engine::GameObject* parent, std::string_view pattern,
                             const std::vector<std::string>& arguments = {}) {
    engine::GameObject* object = InstantiateCachedTemplate(parent, pattern, arguments);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace ResourcesManager
