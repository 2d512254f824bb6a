/** @file object_cache.h A small per-object table of computed values (the car record keeps its rating here). */
#pragma once

#include <any>
#include <map>
#include <string>

namespace DataModel {

class ObjectCache {
public:
    /// The value stored under the key, or an empty value.
    const std::any* GetCachedValue(const std::string& key) const {
        auto it = cache.find(key);
        return it == cache.end() ? nullptr : &it->second;
    }
    void AddCacheValue(const std::string& key, std::any value) { cache[key] = std::move(value); }
    void RemoveCacheValue(const std::string& key) { cache.erase(key); }
    void ClearCache() { cache.clear(); }

protected:
    std::map<std::string, std::any> cache;
};

}  // namespace DataModel
