/** @file paths.h Where the player's data and the built-in resources live. */
#pragma once

#include <filesystem>

namespace engine {

/// The persistent data folder defaults to $NIGHTLANE_DATA, else $XDG_DATA_HOME/nightlane, else
/// ~/.local/share/nightlane; the resources folder to $NIGHTLANE_ASSETS, else the build's assets/.
struct Paths {
    std::filesystem::path persistentDataPath;
    std::filesystem::path resourcesPath;
    /// Resources that the build makes rather than keeps in assets/, searched after
    /// `resourcesPath`; the build's own folder of them unless set otherwise (empty: none).
    std::filesystem::path generatedResourcesPath = DefaultGeneratedResourcesPath();

    static Paths Defaults();
    static std::filesystem::path DefaultGeneratedResourcesPath();
};

}  // namespace engine
