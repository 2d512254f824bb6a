/** @file car_transmission.h A car's gears: the speed range and pull of each. */
#pragma once

#include <vector>

/// One gear; speeds in metres per second, accelerations in metres per second squared.
struct Gear {
    float MinSpeed = 0;
    float MaxSpeed = 0;
    float MaxAcceleration = 0;    ///< at full throttle
    float NitroAcceleration = 0;  ///< added while nitro burns
};

/// The gears in order, first gear first; never empty once built by `CarParams`.
struct CarTransmission {
    std::vector<Gear> gears;

    int NumOfGears() const { return static_cast<int>(gears.size()); }
    /// The top speed of the last gear.
    float MaxSpeed() const { return gears.empty() ? 0 : gears.back().MaxSpeed; }
};
