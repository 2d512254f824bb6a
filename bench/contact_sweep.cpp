/** @file contact_sweep.cpp The contact sweep beside the every-pair test it replaces, on track-like boxes. */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/physics/contact_sweep.h"

namespace {

// Boxes strewn along a straight stretch of road, as triggers, traffic and obstacles lie on a
// track: a few metres wide, spread over 40 m of road per box.
std::vector<engine::SweepBox> Road(int count) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> along(0, 40.0f * static_cast<float>(count)), across(-6, 6), half(0.2f, 3);
    std::vector<engine::SweepBox> boxes;
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 at{along(random), 0.5f, across(random)};
        const engine::Vector3 h{half(random), half(random), half(random)};
        boxes.push_back({static_cast<std::uint64_t>(i + 1), {at - h, at + h}});
    }
    return boxes;
}

void BM_Sweep(benchmark::State& state) {
    const auto boxes = Road(static_cast<int>(state.range(0)));
    engine::ContactSweep sweep;
    for (auto _ : state) benchmark::DoNotOptimize(sweep.FindPairs(boxes).size());
}

void BM_AllPairs(benchmark::State& state) {
    const auto boxes = Road(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::ContactSweep::AllPairs(boxes).size());
}

/// The same road with all but the last `moving` boxes fixed in place from step to step, as a
/// track's objects stay while its cars drive: to set beside BM_Sweep of as many boxes.
void BM_SweepFixedBesideMoving(benchmark::State& state) {
    const auto boxes = Road(static_cast<int>(state.range(0) + state.range(1)));
    const std::vector<engine::SweepBox> fixed(boxes.begin(), boxes.begin() + state.range(0));
    const std::vector<engine::SweepBox> moving(boxes.begin() + state.range(0), boxes.end());
    engine::ContactSweep sweep;
    sweep.FindPairs(moving, fixed, true);
    for (auto _ : state) benchmark::DoNotOptimize(sweep.FindPairs(moving, fixed, false).size());
}

}  // namespace

BENCHMARK(BM_AllPairs)->Arg(150)->Arg(600);
BENCHMARK(BM_Sweep)->Arg(150)->Arg(600)->Arg(620);
BENCHMARK(BM_SweepFixedBesideMoving)->Args({600, 20});
