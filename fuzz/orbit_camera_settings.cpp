/** @file orbit_camera_settings.cpp Fuzz target: arbitrary text to the orbit camera settings reader. */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cameras/orbit/garage_camera_config_reader.h"

namespace {
bool Finite(float v) { return std::isfinite(v) && std::abs(v) <= 1.0e6f; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = GarageCameraConfigReader::Read(text, "fuzz.json");
    // Whatever it read, a camera can orbit with it: finite values, distances not negative, the
    // near plane below the far one, the pitch bounds in order.
    for (const GarageCameraConfigItem& item : result.asset.items) {
        const auto& d = item.distanceRestraint;
        const float values[] = {item.fov, item.rotationAutoSpeed, item.lookAtOffset, item.nearClippingPlane,
                                item.farClippingPlane, item.offset.x, item.offset.y, d.Default90, d.Default180,
                                d.MinDelta, d.MaxDelta, item.angleXRestraint.Min, item.angleXRestraint.Max,
                                item.angleXRestraint.Default, item.angleYRestraint.Min, item.angleYRestraint.Max,
                                item.angleYRestraint.Default};
        for (float v : values)
            if (!Finite(v)) __builtin_trap();
        if (d.Default90 < 0 || d.Default180 < 0 || d.MinDelta > d.MaxDelta) __builtin_trap();
        if (item.nearClippingPlane < 0 || !(item.nearClippingPlane < item.farClippingPlane)) __builtin_trap();
        if (item.angleXRestraint.Min > item.angleXRestraint.Max) __builtin_trap();
        if (!(item.fov > 0 && item.fov < 180)) __builtin_trap();
    }
    const GarageCameraConfigItem first = result.asset.Resolve(result.asset.items.empty() ? "" : result.asset.items[0].name);
    if (!result.asset.items.empty() && first.fov != result.asset.items[0].fov) __builtin_trap();
    return 0;
}
