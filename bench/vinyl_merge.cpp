/** @file vinyl_merge.cpp A ten-layer body merge at 2048 beside its baseline, ten plain full-size blends; the goal is a ratio within 2. */
#include <benchmark/benchmark.h>

#include "car/look/vinyl_compositor.h"

namespace {

std::shared_ptr<engine::Texture2D> Picture(int size, std::uint8_t alpha) {
    auto t = engine::Texture2D::Create(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            t->pixels[static_cast<std::size_t>(y * size + x)] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90,
                                                                 static_cast<std::uint8_t>((x ^ y) & 1 ? alpha : 255)};
    return t;
}

// Every layer tiles the whole target, turned and scaled, so it touches as many pixels as a full blend.
void BM_MergeTenLayers(benchmark::State& state) {
    const auto image = Picture(256, 128);
    std::vector<VinylCompositor::Layer> layers;
    for (int i = 0; i < 10; ++i) {
        DataModel::VinylItem v;
        v.WrapMode = engine::TextureWrapMode::Repeat;
        v.Angle = 17.0f * i;
        v.Scale = 0.8f + 0.1f * i;
        v.X = 37.0f * i;
        v.ColorPaint = {255, static_cast<std::uint8_t>(200 + i), 255, 255};
        layers.push_back({image, v});
    }
    for (auto _ : state) benchmark::DoNotOptimize(VinylCompositor::Merge(2048, {20, 40, 200, 255}, layers));
}

void BM_TenPlainBlends(benchmark::State& state) {
    const auto over = Picture(2048, 128);
    for (auto _ : state) {
        auto target = engine::Texture2D::Create(2048, 2048);
        std::fill(target->pixels.begin(), target->pixels.end(), engine::Color32{20, 40, 200, 255});
        for (int i = 0; i < 10; ++i) VinylCompositor::Blend(*target, *over);
        benchmark::DoNotOptimize(target);
    }
}

}  // namespace

BENCHMARK(BM_TenPlainBlends)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeTenLayers)->Unit(benchmark::kMillisecond);
