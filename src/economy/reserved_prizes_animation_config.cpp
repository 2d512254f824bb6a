/** @file reserved_prizes_animation_config.cpp Reading the flight curves. */
#include "economy/reserved_prizes_animation_config.h"

#include <nlohmann/json.hpp>

#include "core/console.h"
#include "core/json_field_reader.h"
#include "core/resources_manager.h"
#include "engine/asset.h"

namespace {

constexpr int kMaxDepth = 16;

}  // namespace

ReservedPrizesAnimationConfig ReservedPrizesAnimationConfig::Neutral() {
    ReservedPrizesAnimationConfig config;
    config.deviationCurve = engine::KeyframeCurve::Linear(0, 0, 1, 0);
    config.alphaCurve = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    config.scaleCurve = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    config.scaleCurveToSlot = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    config.scaleCurveToDialog = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    return config;
}

ReservedPrizesAnimationConfig::Result ReservedPrizesAnimationConfig::Read(std::string_view text,
                                                                           const std::string& fileName) {
    using json = nlohmann::json;
    Result result;
    const std::string source = "[ReservedPrizesAnimationConfig] " + fileName;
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
    ReservedPrizesAnimationConfig read = Neutral();
    reader.Curve(root, "", "deviationCurve", read.deviationCurve);
    reader.Curve(root, "", "alphaCurve", read.alphaCurve);
    reader.Curve(root, "", "scaleCurve", read.scaleCurve);
    reader.Curve(root, "", "scaleCurveToSlot", read.scaleCurveToSlot);
    reader.Curve(root, "", "scaleCurveToDialog", read.scaleCurveToDialog);
    if (result.errors.empty()) {
        result.config = std::move(read);
    } else {
        // The first fault names the key; what the reader adds about the same key says no more.
        result.errors.resize(1);
    }
    return result;
}

std::shared_ptr<const ReservedPrizesAnimationConfig> ReservedPrizesAnimationConfig::BuiltIn() {
    static std::shared_ptr<const ReservedPrizesAnimationConfig> loaded;
    if (loaded) return loaded;
    auto asset = ResourcesManager::Load<engine::TextAsset>(kResourcePath);
    if (!asset) {
        Console::Error(std::string("[ReservedPrizesAnimationConfig] ") + kResourcePath + ": not found");
        return loaded = std::make_shared<const ReservedPrizesAnimationConfig>(Neutral());
    }
    Result result = Read(asset->text, kResourcePath);
    for (const auto& error : result.errors) Console::Error(error);
    return loaded = std::make_shared<const ReservedPrizesAnimationConfig>(std::move(result.config));
}
