/** @file config_load.cpp The game's whole load of the built-in configuration beside a bare parse of the same text. */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "config/configurations.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "profile/base64.h"
#include "profile/security_utils.h"
#include "state/global_data.h"

namespace {

/// An engine on the program's default settings, so the resources are found where the game finds
/// them; its data folder is a scratch one. Each is ended before its benchmark returns.
std::unique_ptr<engine::Engine> NewEngine() {
    engine::Log::SetSink(nullptr);
    engine::Paths paths = engine::Paths::Defaults();
    paths.persistentDataPath = std::filesystem::temp_directory_path() / "nightlane-bench-config-load";
    return std::make_unique<engine::Engine>(paths);
}

const std::string& Resource() {
    static const std::string text = [] {
        const auto engine = NewEngine();
        auto asset = engine->resources().Load<engine::TextAsset>("Configs/Config");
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

/// The game's own path, resource read included: `GlobalData::LoadConfigurations`.
void BM_WholeLoad(benchmark::State& state) {
    const std::size_t bytes = PlainText().size();
    const auto engine = NewEngine();
    for (auto _ : state) {
        if (!GlobalData::LoadConfigurations(true, true)) throw std::runtime_error("the built-in configuration does not load");
        benchmark::DoNotOptimize(GlobalData::Configurations);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

}  // namespace

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecipherOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeLoad)->Unit(benchmark::kMillisecond);
