/** @file lane_steering.h Moving sideways across the lanes of a track by the driver's steering. */
#pragma once

#include <vector>

/// Lateral offsets are metres from the central line, positive to the right; lanes are given by
/// their centres' offsets, left to right.
struct LaneSteering {
    /// Metres a second of sideways movement at full steering for a car of `control` 1.
    static constexpr float kLateralSpeed = 5;

    int lane = 0;       ///< the lane the car counts as on
    float offset = 0;   ///< where it is

    /// Steering (-1 to 1) moves the car at control × `kLateralSpeed`; without steering it
    /// settles back on its lane's centre at the same rate. The car counts as on the
    /// neighbour lane once nearer to that lane's centre, and is held between the outer lanes'
    /// centres. With no lanes the car stays where it is.
    void Step(const std::vector<float>& lanes, float steering, float control, float seconds);
};
