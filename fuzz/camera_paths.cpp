/** @file camera_paths.cpp Fuzz target: arbitrary text to the camera sequence reader, then a player's lookups. */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cameras/paths/camera_path_data_asset.h"

namespace {
bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto result = CameraPathDataAsset::Read(text, "fuzz.json");
    CameraPathDataAsset& asset = result.asset;
    // Whatever was kept can be sampled anywhere without a fault or a non-finite point.
    for (PathData& path : asset.paths) {
        if (path.curves.empty() || !(path.Distance() > 0)) __builtin_trap();
        for (float t : {-1.5f, -0.25f, 0.0f, 0.3f, 0.5f, 1.0f, 1.25f, 7.0f})
            if (!Finite(path.GetPointAtTime(t)) || !Finite(path.GetTangentAtTime(t))) __builtin_trap();
        if (!std::isfinite(path.GetClosestPointTime({0, 0, 0}, 0.1f, 0.5f, 20))) __builtin_trap();
    }
    for (CameraPathSample& sample : asset.samples) {
        if (!(sample.Duration() > 0)) __builtin_trap();
        if (!asset.Find(sample.cameraPathId) || !asset.Find(sample.targetPathId)) __builtin_trap();
        for (float t : {0.0f, sample.Duration() / 2, sample.Duration()})
            if (!std::isfinite(sample.cameraTimeCurve.Evaluate(t)) || !std::isfinite(sample.fovCurve.Evaluate(t))) __builtin_trap();
    }
    return 0;
}
