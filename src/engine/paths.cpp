/** @file paths.cpp Default folders from the environment. */
#include "engine/paths.h"

#include <cstdlib>

#ifndef NIGHTLANE_DEFAULT_ASSETS
// Chooses the default folders from environment variables, with fallbacks from the build or the
// working directory. A build that defines these macros itself overrides the values here.
#define NIGHTLANE_DEFAULT_ASSETS "assets"
#endif
#ifndef NIGHTLANE_DEFAULT_GENERATED_RESOURCES
#define NIGHTLANE_DEFAULT_GENERATED_RESOURCES ""
#endif

namespace engine {
namespace {
const char* env(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so an empty XDG_DATA_HOME falls through to HOME.
    return value && *value ? value : nullptr;
}
}  // namespace

Paths Paths::Defaults() {
    Paths paths;
    if (const char* data = env("NIGHTLANE_DATA")) {
        // Taken as the whole path, while the shared folders below get a subfolder of their own.
        paths.persistentDataPath = data;
    } else if (const char* xdg = env("XDG_DATA_HOME")) {
        paths.persistentDataPath = std::filesystem::path(xdg) / "nightlane";
    } else if (const char* home = env("HOME")) {
        paths.persistentDataPath = std::filesystem::path(home) / ".local" / "share" / "nightlane";
    } else {
        paths.persistentDataPath = std::filesystem::current_path() / "nightlane-data";
    }
    paths.resourcesPath = env("NIGHTLANE_ASSETS") ? env("NIGHTLANE_ASSETS") : NIGHTLANE_DEFAULT_ASSETS;
    return paths;
}

std::filesystem::path Paths::DefaultGeneratedResourcesPath() { return NIGHTLANE_DEFAULT_GENERATED_RESOURCES; }

}  // namespace engine
