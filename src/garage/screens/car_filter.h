/** @file car_filter.h Which of the player's cars a race selection offers, and what a pick starts. */
#pragma once

#include <functional>
#include <string>
#include <vector>

struct CarFilter {
    std::vector<std::string> models;
    int techDemand = 0;
    std::function<void(const std::string&)> onSelected;
};
