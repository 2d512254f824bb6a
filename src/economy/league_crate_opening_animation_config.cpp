/** @file league_crate_opening_animation_config.cpp Reading the crate opening's curves. */
#include "economy/league_crate_opening_animation_config.h"

#include <map>

#include "economy/named_curves_reader.h"

LeagueCrateOpeningAnimationConfig LeagueCrateOpeningAnimationConfig::Neutral() {
    LeagueCrateOpeningAnimationConfig config;
    // Arguments are start time, start value, end time, end value. Deviation is an offset, so its
    // neutral value is 0, while the three curves below stay at 1.
    config.deviationCurve = engine::KeyframeCurve::Linear(0, 0, 1, 0);
    config.alphaCurve = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    config.xScaleCurve = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    config.sizeScaleCurve = engine::KeyframeCurve::Linear(0, 1, 1, 1);
    return config;
}

// Ties each curve name in the text to its member. A curve added to the struct also needs an entry
// here and a neutral value above.
LeagueCrateOpeningAnimationConfig::Result LeagueCrateOpeningAnimationConfig::Read(
    std::string_view text, const std::string& fileName) {
    return ReadCurvesOf<LeagueCrateOpeningAnimationConfig>(
        text, "[LeagueCrateOpeningAnimationConfig] " + fileName,
        {{"deviationCurve", &LeagueCrateOpeningAnimationConfig::deviationCurve},
         {"alphaCurve", &LeagueCrateOpeningAnimationConfig::alphaCurve},
         {"xScaleCurve", &LeagueCrateOpeningAnimationConfig::xScaleCurve},
         {"sizeScaleCurve", &LeagueCrateOpeningAnimationConfig::sizeScaleCurve}});
}

std::shared_ptr<const LeagueCrateOpeningAnimationConfig> LeagueCrateOpeningAnimationConfig::BuiltIn(
    const std::string& path) {
    // Entries are not removed, so callers asking for one path share a single constant object.
    static std::map<std::string, std::shared_ptr<const LeagueCrateOpeningAnimationConfig>> loaded;
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    // Whatever the load returns is kept, so a path that failed is not read again.
    return loaded[path] = LoadBuiltInCurves<LeagueCrateOpeningAnimationConfig>(
               path, "[LeagueCrateOpeningAnimationConfig]");
}
