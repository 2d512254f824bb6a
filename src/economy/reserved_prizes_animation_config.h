/** @file reserved_prizes_animation_config.h The five curves of the resource particles' flights. */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/keyframe_curve.h"

/// A new asset has five empty curves (each gives 0).
struct ReservedPrizesAnimationConfig {
    inline static constexpr const char* kResourcePath = "Animations/ReservedPrizes";

    engine::KeyframeCurve deviationCurve;
    engine::KeyframeCurve alphaCurve;
    engine::KeyframeCurve scaleCurve;
    engine::KeyframeCurve scaleCurveToSlot;
    engine::KeyframeCurve scaleCurveToDialog;

    /// Straight, opaque and unscaled: what a flight takes when the asset does not read.
    static ReservedPrizesAnimationConfig Neutral();

    struct Result;
    /// Any error leaves the neutral curves, whole.
    static Result Read(std::string_view text, const std::string& fileName);
    /// The built-in asset, read once; its errors go to the log.
    static std::shared_ptr<const ReservedPrizesAnimationConfig> BuiltIn();
};

struct ReservedPrizesAnimationConfig::Result {
    ReservedPrizesAnimationConfig config = Neutral();
    std::vector<std::string> errors;
};
