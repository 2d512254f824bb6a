/** @file quality_settings.h Rendering quality levels, the values in force and the target frame rate. */
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
enum class ShadowResolution { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

/// What a quality level sets; the values in force may then be changed one by one.
struct QualityValues {
    int antiAliasing = 0;
    ShadowResolution shadowResolution = ShadowResolution::Low;
    ShadowQuality shadows = ShadowQuality::Disable;
    float shadowDistance = 0;
    float lodBias = 1;
    int masterTextureLimit = 0;
    float resolutionScalingFixedDPIFactor = 1;

    friend bool operator==(const QualityValues&, const QualityValues&) = default;
};

struct QualityLevel {
    std::string name;
    QualityValues values;
};

/// The levels are the project's settings; nothing is drawn here, so switching a level only
/// changes the values in force.
class QualitySettings {
public:
    /// The project's levels, starting at "high".
    QualitySettings() : QualitySettings(ProjectLevels(), 2) {}
    QualitySettings(std::vector<QualityLevel> levels, int initialLevel);

    /// "low", "mid", "high", "max" and "custom", in this order.
    static std::vector<QualityLevel> ProjectLevels();

    std::vector<std::string> names() const;
    int GetQualityLevel() const { return level_; }
    /// Takes the level's values; an index outside the list is ignored.
    void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    int levelChanges() const { return levelChanges_; }

    /// The values in force.
    QualityValues current;
    /// Frames per second the loop aims for; -1 is the platform's default.
    int targetFrameRate = -1;

private:
    std::vector<QualityLevel> levels_;
    int level_ = 0;
    int levelChanges_ = 0;
};

}  // namespace engine
