/** @file quality_settings.cpp The project's quality levels and switching between them. */
#include "engine/quality_settings.h"

namespace engine {

// Holds the level list and copies one level's values into `current`, in the constructor and again
// in `SetQualityLevel`. Because `current` is a copy, changing it leaves `levels_` as it was. An
// initial index outside the list keeps the member defaults.
QualitySettings::QualitySettings(std::vector<QualityLevel> levels, int initialLevel) : levels_(std::move(levels)) {
    if (initialLevel >= 0 && initialLevel < static_cast<int>(levels_.size())) {
        level_ = initialLevel;
        current = levels_[static_cast<std::size_t>(initialLevel)].values;
    }
}

std::vector<QualityLevel> QualitySettings::ProjectLevels() {
    using R = ShadowResolution;
    using Q = ShadowQuality;
    return {
        {"low", {0, R::Low, Q::Disable, 0, 0.5f, 1, 0.7f}},
        {"mid", {0, R::Medium, Q::HardOnly, 40, 0.75f, 0, 0.85f}},
        {"high", {2, R::High, Q::All, 70, 1, 0, 1}},
        {"max", {4, R::VeryHigh, Q::All, 120, 1.5f, 0, 1}},
        {"custom", {2, R::Medium, Q::HardOnly, 50, 1, 0, 1}},
    };
}

std::vector<std::string> QualitySettings::names() const {
    std::vector<std::string> result;
    for (const auto& level : levels_) result.push_back(level.name);
    return result;
}

// Choosing the level already in force still counts as a change and overwrites any values altered
// one by one in `current`.
void QualitySettings::SetQualityLevel(int index, bool) {
    if (index < 0 || index >= static_cast<int>(levels_.size())) return;
    level_ = index;
    current = levels_[static_cast<std::size_t>(index)].values;
    ++levelChanges_;
}

}  // namespace engine
