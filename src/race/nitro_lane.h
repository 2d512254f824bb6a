/** @file nitro_lane.h One nitro pick-up of a row placed along a lane. */
#pragma once

#include "engine/vector3.h"

struct NitroLane {
    float amount = 0;          ///< nitro percent restored
    float timeCenterLane = 0;  ///< fraction of the way from start to finish
    int pointsInLane = 0;
    int indexInLane = 0;
    int lane = 0;              ///< index into the race's lane list
    float distance = 0;        ///< spacing in normalised time
    engine::Vector3 size{2, 2, 2};

    friend bool operator==(const NitroLane&, const NitroLane&) = default;
};
