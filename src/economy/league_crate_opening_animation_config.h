/** @file league_crate_opening_animation_config.h Four curves over a step's progress 0..1, for the crate opening. */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/keyframe_curve.h"

/// A new asset has four empty curves (each gives 0).
struct LeagueCrateOpeningAnimationConfig {
    engine::KeyframeCurve deviationCurve;
    engine::KeyframeCurve alphaCurve;
    engine::KeyframeCurve xScaleCurve;
    engine::KeyframeCurve sizeScaleCurve;

    /// Straight, opaque and unscaled: what a step takes when its asset does not read.
    static LeagueCrateOpeningAnimationConfig Neutral();

    struct Result;
    /// Any error leaves the neutral curves, whole.
    static Result Read(std::string_view text, const std::string& fileName);
    /// A built-in asset by its resource path, read once; its errors go to the log.
    static std::shared_ptr<const LeagueCrateOpeningAnimationConfig> BuiltIn(const std::string& path);
};

struct LeagueCrateOpeningAnimationConfig::Result {
    LeagueCrateOpeningAnimationConfig config = Neutral();
    std::vector<std::string> errors;
};
