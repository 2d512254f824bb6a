/** @file named_curves_reader.h Reading an animation asset's curves by their keys, all or none. */
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/console.h"
#include "core/resources_manager.h"
#include "engine/asset.h"
#include "engine/keyframe_curve.h"

/// Where one key's curve goes.
struct NamedCurve {
    const char* key;
    engine::KeyframeCurve* curve;
};

/// Reads each named curve of a JSON document into its place; `source` heads every error. A document
/// that is not JSON or not an object writes nothing; any error leaves the places partly written, so
/// the caller keeps them only when the list comes back empty. Of the faults in the keys, only the
/// first is kept.
std::vector<std::string> ReadNamedCurves(std::string_view text, const std::string& source,
                                         std::span<const NamedCurve> curves);

/// Config::Result from the curves of Config's members under their keys: all of them read, or
/// Config's neutral curves with the first error.
template <class Config>
typename Config::Result ReadCurvesOf(
    std::string_view text, const std::string& source,
    std::initializer_list<std::pair<const char*, engine::KeyframeCurve Config::*>> keys) {
    typename Config::Result result;
    Config read = Config::Neutral();
    std::vector<NamedCurve> curves;
    for (const auto& [key, member] : keys) curves.push_back({key, &(read.*member)});
    result.errors = ReadNamedCurves(text, source, curves);
    if (result.errors.empty()) result.config = std::move(read);
    return result;
}

/// A built-in curves asset by its resource path: Config's neutral curves when it is missing or does
/// not read, with what failed sent to the log under `tag`.
template <class Config>
std::shared_ptr<const Config> LoadBuiltInCurves(const std::string& path, const std::string& tag) {
    auto asset = ResourcesManager::Load<engine::TextAsset>(path);
    if (!asset) {
        Console::Error(tag + " " + path + ": not found");
        return std::make_shared<const Config>(Config::Neutral());
    }
    typename Config::Result result = Config::Read(asset->text, path);
    for (const auto& error : result.errors) Console::Error(error);
    return std::make_shared<const Config>(std::move(result.config));
}
