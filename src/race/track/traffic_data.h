/** @file traffic_data.h A track's possible traffic cars: lane, start time, direction, speed and release zone. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class TrafficDirection { Passing = 1, Opposite = -1 };

struct TrafficVariant {
    std::string name;
};

struct TrafficPoint {
    int triggerId = -1;  ///< the traffic zone that releases the car; -1: it starts with the race
    int variant = 0;     ///< 0 belongs to every set
    std::string trafficId;
    std::string trajectoryId = "lane_1";
    float time = 0;
    TrafficDirection direction = TrafficDirection::Passing;
    float speed = 10;  ///< m/s
    bool frontPrize = false;
    bool rearPrize = false;
    bool leftPrize = true;
    bool rightPrize = true;
};

/// The "traffic" file of a track.
struct TrafficData {
    static constexpr std::string_view UNDEFINED = "Undefined";

    std::vector<TrafficVariant> trafficVariants;
    std::vector<TrafficPoint> trafficPoints;

    /// Throws `TrackFileError` naming the file, key and value of what it cannot use.
    static TrafficData Read(std::string_view text, const std::string& file);
};
