/** @file garage_camera_config_item.cpp Resolving a setting by name, and the built-in assets. */
#include "cameras/orbit/garage_camera_config_item.h"

#include <algorithm>
#include <cctype>

#include "cameras/orbit/garage_camera_config_reader.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "engine/asset.h"

// Finds settings by name and builds their asset from a text resource. An unknown name yields a
// default item carrying that name, so a lookup has no failure to handle. The match is
// case-sensitive, and Lower prepares names for it.
GarageCameraConfigItem GarageCameraConfigAsset::Resolve(std::string_view name) const {
    auto it = std::find_if(items.begin(), items.end(), [&](const GarageCameraConfigItem& i) { return i.name == name; });
    if (it != items.end()) return *it;
    GarageCameraConfigItem fresh;
    fresh.name = std::string(name);
    return fresh;
}

namespace GarageCameraConfig {

std::shared_ptr<const GarageCameraConfigAsset> LoadBuiltIn(const std::string& resourcePath) {
    auto text = ResourcesManager::Load<engine::TextAsset>(resourcePath);
    if (!text) return nullptr;
    auto result = GarageCameraConfigReader::Read(text->text, resourcePath);
    // Errors do not stop the load: malformed text still gives an asset, with no items.
    for (const auto& error : result.errors) Console::Error(error);
    return std::make_shared<const GarageCameraConfigAsset>(std::move(result.asset));
}

std::string Lower(std::string_view name) {
    std::string lower(name);
    // The unsigned cast matters because tolower is undefined for negative char values other than
    // EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace GarageCameraConfig
