/** @file car_layout.cpp Reading and checking model layouts. */
#include "car/look/car_layout.h"

#include <cmath>

#include "core/console.h"
#include "core/resources_manager.h"

namespace {

// Supplies the layouts that place a model's pieces, either from a JSON resource or built in. Load
// parses the text, runs Validate on the result and returns the layout only if no fault comes back,
// so its callers need no range checks of their own. Default hands out one shared layout that does
// not depend on any resource.
bool Finite(float v, float limit = 100) { return std::isfinite(v) && std::abs(v) <= limit; }

// A point passes only if each of its coordinates does: {0, 101} fails at the default limit of 100.
template <std::size_t N>
bool Finite(const std::array<float, N>& values, float limit = 100) {
    for (float v : values)
        if (!Finite(v, limit)) return false;
    return true;
}

// Length, width, height and plate keep the struct's defaults, and the outlines are drawn to fit
// them: z runs to 2.1 either way for a length of 4.2, x to 0.9 for a width of 1.8. Change them
// together.
CarLayout MakeDefault() {
    CarLayout l;
    l.model = "default";
    l.sideOutline = {{-2.1f, 0.25f}, {-2.1f, 0.8f}, {-1.2f, 0.95f}, {-0.6f, 1.4f}, {0.7f, 1.4f},
                     {1.3f, 0.95f}, {2.1f, 0.8f},  {2.1f, 0.25f}};
    l.glassOutline = {{-0.5f, 0.98f}, {-0.45f, 1.32f}, {0.65f, 1.32f}, {1.15f, 0.98f}};
    l.topOutline = {{-0.9f, -2.1f}, {0.9f, -2.1f}, {0.9f, 2.1f}, {-0.9f, 2.1f}};
    l.sideMapping = {0, 0.25f, 1, 0.75f};
    // Used both as the radius and as the height of the wheel's centre, so the tyres just touch the
    // ground at y = 0.
    const float r = 0.33f;
    l.wheels = {{{-0.8f, r, 1.35f}, r, 0.22f, true},
                {{0.8f, r, 1.35f}, r, 0.22f, true},
                {{-0.8f, r, -1.35f}, r, 0.22f, false},
                {{0.8f, r, -1.35f}, r, 0.22f, false}};
    l.lights = {{"front", {-0.65f, 0.75f, 2.1f}}, {"front", {0.65f, 0.75f, 2.1f}},
                {"rear", {-0.7f, 0.85f, -2.1f}},  {"rear", {0.7f, 0.85f, -2.1f}},
                {"parking", {-0.75f, 0.6f, 2.1f}}, {"parking", {0.75f, 0.6f, 2.1f}}};
    l.exhausts = {{0.5f, 0.3f, -2.1f}};
    return l;
}

}  // namespace

const CarLayout& CarLayout::Default() {
    // Built on the first call and kept until the program ends, so the returned reference may be
    // held.
    static const CarLayout layout = MakeDefault();
    return layout;
}

std::string CarLayout::Validate() const {
    // Finite is needed beside the sign test, because a NaN compares false with 0 and would pass
    // "length <= 0".
    if (!Finite(length) || length <= 0 || !Finite(width) || width <= 0 || !Finite(height) || height <= 0)
        return "sizes out of range";
    // Only the side outline must be a real polygon; the glass and top outlines may be empty.
    if (sideOutline.size() < 3) return "side outline has fewer than three points";
    for (const auto* outline : {&sideOutline, &glassOutline, &topOutline})
        for (const auto& p : *outline)
            if (!Finite(p)) return "outline point out of range";
    for (float v : sideMapping)
        if (!std::isfinite(v) || v < 0 || v > 1) return "side mapping outside 0..1";
    if (wheels.size() != 4) return "not four wheels";
    for (const auto& w : wheels)
        if (!Finite(w.position) || !std::isfinite(w.radius) || w.radius <= 0.05f || w.radius > 2 ||
            !std::isfinite(w.width) || w.width <= 0 || w.width > 2)
            return "wheel out of range";
    for (const auto& p : parts)
        if (!Finite(p.position)) return "part place out of range";
    for (const auto& l : lights)
        if (!Finite(l.position) || (l.type != "front" && l.type != "rear" && l.type != "parking"))
            return "light place out of range";
    for (const auto& e : exhausts)
        if (!Finite(e)) return "exhaust place out of range";
    if (!Finite(plate)) return "plate place out of range";
    return {};
}

std::optional<CarLayout> CarLayout::Load(const std::string& resource) {
    auto asset = ResourcesManager::Load<engine::TextAsset>(resource);
    if (!asset) {
        Console::Warning("[CarLayout] no layout at \"" + resource + "\"");
        return std::nullopt;
    }
    try {
        // Keys absent from the text keep the struct's defaults and do not throw, so "{}" parses
        // and is then refused by Validate for its empty side outline. Broken JSON or a value of
        // the wrong type throws and ends in the catch below.
        auto layout = nlohmann::json::parse(asset->text).get<CarLayout>();
        if (std::string fault = layout.Validate(); !fault.empty()) {
            Console::Warning("[CarLayout] layout \"" + resource + "\": " + fault);
            return std::nullopt;
        }
        return layout;
    } catch (const std::exception& e) {
        Console::Warning("[CarLayout] layout \"" + resource + "\" does not read: " + e.what());
        return std::nullopt;
    }
}
