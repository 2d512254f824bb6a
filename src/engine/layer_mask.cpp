/** @file layer_mask.cpp The project's layer table. */
#include "engine/layer_mask.h"

#include <array>
#include <initializer_list>

namespace engine {
namespace {

// The engine's built-in layers first, then the project's own from 8 on.
constexpr std::array<std::string_view, 32> kLayers{
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "CarColliders", "Cars", "HUD", "Obstacles", "Prerenders", "Reflection", "ShadowCaster", "Sky",
    "Track", "TrackBorder", "TrackObjects", "Trajectories", "Triggers", "VFX", "", "",
    "", "", "", "", "", "", "", ""};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers are empty strings in the table, so an empty name would otherwise match the
    // first gap, layer 3.
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    // The range check comes before the cast, so the -1 of a failed NameToLayer gives an empty
    // string instead of a huge index.
    return layer >= 0 && layer < static_cast<int>(kLayers.size()) ? std::string(kLayers[static_cast<std::size_t>(layer)])
                                                                  : std::string();
}

// Unknown names add no bit, and a repeated name changes nothing because bits are ORed. "Water" (4)
// and "UI" (5) give 16 | 32 = 48.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace engine
