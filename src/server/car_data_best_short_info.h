/** @file car_data_best_short_info.h The short description of a car in a leader-board entry. */
#pragma once

#include <optional>
#include <string>

#include "profile/car_data.h"
#include "profile/json_mapping.h"

/// Plate text, rating, experience (finished races, as the car levels count it), stars, class
/// and model of a car.
struct CarDataBestShortInfo {
    CarDataBestShortInfo() = default;
    CarDataBestShortInfo(const DataModel::CarData& car, int rating, std::optional<std::string> carClass);

    std::optional<std::string> number;
    int cog = 0;
    int experience = 0;
    int stars = 0;
    std::optional<std::string> cclass;
    std::optional<std::string> model;
};

NIGHTLANE_JSON_MAPPING(CarDataBestShortInfo);
