/** @file cache_manager.cpp The one cache of the process. */
#include "core/cache_manager.h"

CacheManager& CacheManager::Instance() {
    static CacheManager instance_;
    return instance_;
}
