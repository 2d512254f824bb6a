/** @file cache_manager.h Process-wide table of loaded or generated assets, keyed by path or name. */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/asset.h"

/// Holds references only: dropping an entry neither destroys nor unloads its object. An entry may
/// hold none (a remembered failed load).
class CacheManager {
public:
    static CacheManager& Instance();

    static bool ContainsKey(const std::string& key) { return Instance().ContainsKeyInCache(key); }
    static void AddObject(const std::string& key, std::shared_ptr<engine::Asset> object) {
        Instance().AddObjectToCache(key, std::move(object));
    }
    static void RemoveObject(const std::string& key) { Instance().RemoveObjectFromCache(key); }
    static void Clear() { Instance().ClearCache(); }

    /// The entry's object as T; none when absent or empty; throws when it holds another type.
    template <typename T>
    static std::shared_ptr<T> GetObject(const std::string& key) {
        return Instance().GetObjectFromCache<T>(key);
    }
    template <typename T>
    static std::shared_ptr<T> PullObject(const std::string& key) {
        auto object = GetObject<T>(key);
        RemoveObject(key);
        return object;
    }

    bool ContainsKeyInCache(const std::string& key) const { return cache.contains(key); }
    void AddObjectToCache(const std::string& key, std::shared_ptr<engine::Asset> object) { cache[key] = std::move(object); }
    void RemoveObjectFromCache(const std::string& key) { cache.erase(key); }
    void ClearCache() { cache.clear(); }

    template <typename T>
    std::shared_ptr<T> GetObjectFromCache(const std::string& key) const {
        auto it = cache.find(key);
        if (it == cache.end() || !it->second) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(it->second);
        if (!typed) throw std::runtime_error("[CacheManager] Entry \"" + key + "\" holds an object of another type");
        return typed;
    }

    /// The entry's object through `found`; false when the key is absent.
    template <typename T>
    bool TryGetObjectFromCache(const std::string& key, std::shared_ptr<T>& found) const {
        if (!cache.contains(key)) return false;
        found = GetObjectFromCache<T>(key);
        return true;
    }
    /// The entry's object, or `fallback` when the key is absent (`found` tells which).
    template <typename T>
    std::shared_ptr<T> GetObjectFromCache(const std::string& key, std::shared_ptr<T> fallback, bool& found) const {
        found = cache.contains(key);
        return found ? GetObjectFromCache<T>(key) : fallback;
    }

private:
    CacheManager() { Init(); }
    void Init() { cache.clear(); }
    std::map<std::string, std::shared_ptr<engine::Asset>> cache;
};
