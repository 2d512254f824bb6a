/** @file reserved_prizes_animation_config.cpp Reading the flight curves. */
#include "economy/reserved_prizes_animation_config.h"

#include "economy/named_curves_reader.h"

// Provides the five flight curves as one set: constant defaults, curves parsed from text, or the
// built-in asset kept after its first load. A Result starts out holding the defaults from Neutral,
// whose lines are level from 0 to 1: deviation stays at 0, while alpha and the three scales stay
// at 1.
ReservedPrizesAnimationConfig ReservedPrizesAnimationConfig::Neutral() {
    ReservedPrizesAnimationConfig config;
    config.deviationCurve = engine::KeyframeCurve::Linear(0, 0, 1, 0);
    config.alphaCurve = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    config.scaleCurve = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    config.scaleCurveToSlot = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    config.scaleCurveToDialog = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    return config;
}

ReservedPrizesAnimationConfig::Result ReservedPrizesAnimationConfig::Read(
    std::string_view text, const std::string& fileName) {
    // Each key is paired with the member it fills, so a curve added to the struct needs a row here
    // and a line in Neutral.
    return ReadCurvesOf<ReservedPrizesAnimationConfig>(
        text, "[ReservedPrizesAnimationConfig] " + fileName,
        {{"deviationCurve", &ReservedPrizesAnimationConfig::deviationCurve},
         {"alphaCurve", &ReservedPrizesAnimationConfig::alphaCurve},
         {"scaleCurve", &ReservedPrizesAnimationConfig::scaleCurve},
         {"scaleCurveToSlot", &ReservedPrizesAnimationConfig::scaleCurveToSlot},
         {"scaleCurveToDialog", &ReservedPrizesAnimationConfig::scaleCurveToDialog}});
}

std::shared_ptr<const ReservedPrizesAnimationConfig> ReservedPrizesAnimationConfig::BuiltIn() {
    // Shared by later callers, hence const. Only a non-null pointer ends the loading.
    static std::shared_ptr<const ReservedPrizesAnimationConfig> loaded;
    if (loaded) return loaded;
    return loaded = LoadBuiltInCurves<ReservedPrizesAnimationConfig>(
               kResourcePath, "[ReservedPrizesAnimationConfig]");
}
