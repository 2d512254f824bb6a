/** @file config_load.cpp The game's whole load of the built-in configuration beside a bare parse of the same text. */
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "config/configurations.h"
#include "engine/asset.h"
#include "engine/paths.h"
#include "engine/resources.h"
#include "profile/base64.h"
#include "profile/security_utils.h"

namespace {

/// The text resource "Configs/Config" as the program's default settings find it.
const std::string& Resource() {
    static const std::string text = [] {
        const engine::Paths paths = engine::Paths::Defaults();
        engine::Resources resources(paths.resourcesPath);
        resources.AddRoot(paths.generatedResourcesPath);
        auto asset = resources.Load<engine::TextAsset>("Configs/Config");
        if (!asset) throw std::runtime_error("the built-in configuration resource Configs/Config is missing");
        return asset->text;
    }();
    return text;
}

/// Base64, then the cipher: the document text that `Load` is given.
std::string Decipher(const std::string& resource) {
    auto bytes = Base64::Decode(resource);
    if (!bytes) throw std::runtime_error("Configs/Config is not Base64 text");
    std::string error;
    auto text = SecurityUtils::Decrypt(*bytes, SecurityUtils::ConfigPassPhrase(), &error);
    if (!text) throw std::runtime_error("Configs/Config does not decipher: " + error);
    return *text;
}

const std::string& PlainText() {
    static const std::string text = Decipher(Resource());
    return text;
}

void BM_BareParse(benchmark::State& state) {
    const auto& text = PlainText();
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_DecipherOnly(benchmark::State& state) {
    const auto& resource = Resource();
    for (auto _ : state) benchmark::DoNotOptimize(Decipher(resource));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PlainText().size()));
}

void BM_WholeLoad(benchmark::State& state) {
    const auto& resource = Resource();
    for (auto _ : state) {
        auto c = Configurations::Load(Decipher(resource));
        benchmark::DoNotOptimize(c);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PlainText().size()));
}

}  // namespace

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecipherOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeLoad)->Unit(benchmark::kMillisecond);
