/** @file obstacles_data.h A track's possible obstacles: template, place on the centre line and damage class. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/vector3.h"

/// The damage class a race car's collider reads.
enum class ObstacleType { Type1 = 0, Type2 = 1, Type3 = 2, Ramp = 3 };

struct ObstacleVariant {
    static constexpr std::string_view UNDEFINED = "Undefined";
    std::string name;
};

struct ObstaclePoint {
    int variant = 0;  ///< 0 belongs to every set
    std::string obstacleId;  ///< template under "Prefabs/TrackObjects/"
    float time = 0;
    engine::Vector3 offsetPos;  ///< in the line's frame: x right, y up, z ahead
    engine::Vector3 angles{0, 180, 0};  ///< Euler degrees
    ObstacleType type = ObstacleType::Type1;
};

/// The "obstacles" file of a track.
struct ObstaclesData {
    std::vector<ObstacleVariant> obstacleVariants;
    std::vector<ObstaclePoint> obstaclePoints;

    /// Throws `TrackFileError` naming the file, key and value of what it cannot use.
    static ObstaclesData Read(std::string_view text, const std::string& file);
};
