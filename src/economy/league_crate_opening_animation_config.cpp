/** @file league_crate_opening_animation_config.cpp Reading the crate opening's curves. */
#include "economy/league_crate_opening_animation_config.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/console.h"
#include "core/json_field_reader.h"
#include "core/resources_manager.h"
#include "engine/asset.h"

namespace {

constexpr int kMaxDepth = 16;

}  // namespace

LeagueCrateOpeningAnimationConfig LeagueCrateOpeningAnimationConfig::Neutral() {
    LeagueCrateOpeningAnimationConfig config;
    config.deviationCurve = engine::KeyframeCurve::Linear(0, 0, 1, 0);
    config.alphaCurve = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    config.xScaleCurve = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    config.sizeScaleCurve = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    return config;
}

LeagueCrateOpeningAnimationConfig::Result LeagueCrateOpeningAnimationConfig::Read(std::string_view text,
                                                                                   const std::string& fileName) {
    using json = nlohmann::json;
    Result result;
    const std::string source = "[LeagueCrateOpeningAnimationConfig] " + fileName;
    json root;
    try {
        int deepest = 0;
        // Deep nesting is refused before it can exhaust the stack.
        root = json::parse(text, [&](int depth, json::parse_event_t event, json&) {
            if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)
                deepest = std::max(deepest, depth + 1);
            if (deepest > kMaxDepth) throw std::runtime_error("nested deeper than " + std::to_string(kMaxDepth));
            return true;
        });
    } catch (const std::exception& e) {
        result.errors.push_back(source + ": not JSON: " + e.what());
        return result;
    }
    JsonFieldReader reader(source, result.errors, 1.0e6);
    if (!root.is_object()) {
        reader.Fail("(document)", root, "not a JSON object");
        return result;
    }
    LeagueCrateOpeningAnimationConfig read = Neutral();
    reader.Curve(root, "", "deviationCurve", read.deviationCurve);
    reader.Curve(root, "", "alphaCurve", read.alphaCurve);
    reader.Curve(root, "", "xScaleCurve", read.xScaleCurve);
    reader.Curve(root, "", "sizeScaleCurve", read.sizeScaleCurve);
    if (result.errors.empty()) {
        result.config = std::move(read);
    } else {
        // One error names the file; the rest say no more about it.
        result.errors.resize(1);
    }
    return result;
}

std::shared_ptr<const LeagueCrateOpeningAnimationConfig> LeagueCrateOpeningAnimationConfig::BuiltIn(
    const std::string& path) {
    static std::map<std::string, std::shared_ptr<const LeagueCrateOpeningAnimationConfig>> loaded;
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    auto asset = ResourcesManager::Load<engine::TextAsset>(path);
    if (!asset) {
        Console::Error("[LeagueCrateOpeningAnimationConfig] " + path + ": not found");
        return loaded[path] = std::make_shared<const LeagueCrateOpeningAnimationConfig>(Neutral());
    }
    Result result = Read(asset->text, path);
    for (const auto& error : result.errors) Console::Error(error);
    return loaded[path] = std::make_shared<const LeagueCrateOpeningAnimationConfig>(std::move(result.config));
}
