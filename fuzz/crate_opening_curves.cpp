/** @file crate_opening_curves.cpp Fuzz target: arbitrary text to the crate opening curves' reader. */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "economy/league_crate_opening_animation_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = LeagueCrateOpeningAnimationConfig::Read(text, "fuzz.json");
    const LeagueCrateOpeningAnimationConfig& c = result.config;
    // Whatever it read, a step can evaluate every curve to a finite value anywhere on its way.
    for (const engine::KeyframeCurve* curve : {&c.deviationCurve, &c.alphaCurve, &c.xScaleCurve, &c.sizeScaleCurve})
        for (float t : {0.0f, 0.25f, 0.5f, 0.999f, 1.0f})
            if (!std::isfinite(curve->Evaluate(t))) __builtin_trap();
    // An error leaves the neutral curves whole, and is one line.
    if (!result.errors.empty() &&
        (result.errors.size() != 1 || !(c.alphaCurve == LeagueCrateOpeningAnimationConfig::Neutral().alphaCurve)))
        __builtin_trap();
    return 0;
}
