/** @file config_load.cpp The whole load of the built-in configuration beside a bare parse of the same text. */
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "config/configurations.h"
#include "engine/file_utils.h"

namespace {

const std::string& Text() {
    static const std::string text = [] {
        auto t = engine::ReadFile(NIGHTLANE_BUILTIN_CONFIG_JSON);
        if (!t) throw std::runtime_error("built-in configuration not found: " NIGHTLANE_BUILTIN_CONFIG_JSON);
        return *t;
    }();
    return text;
}

void BM_BareParse(benchmark::State& state) {
    const auto& text = Text();
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ConfigurationsLoad(benchmark::State& state) {
    const auto& text = Text();
    for (auto _ : state) {
        auto c = Configurations::Load(text);
        benchmark::DoNotOptimize(c);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

}  // namespace

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigurationsLoad)->Unit(benchmark::kMillisecond);
