/** @file free_ride_data.h The settings a free ride runs with. */
#pragma once

struct FreeRideData {
    float time = 0;  ///< seconds
    int prizes = 0;

    friend bool operator==(const FreeRideData&, const FreeRideData&) = default;
};
