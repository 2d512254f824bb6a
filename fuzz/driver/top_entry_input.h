/** @file top_entry_input.h What the leader board fuzz targets share: their configuration and their input's two texts. */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "config/configurations.h"
#include "state/global_data.h"

namespace fuzz_support {

/// One car model with a star limit, so an entry's details get past the model check.
inline void InstallOneCarModel() {
    auto config = std::make_shared<Configurations>();
    CarConfig car;
    car.id = "car_a";
    car.active = 1;
    car.starsMax = 5;
    config->Cars.push_back(car);
    Configurations::Optimize(*config);
    GlobalData::Configurations = config;
}

/// The list line (up to the first line break) and the details (the rest, empty without a break).
inline std::pair<std::string, std::string> SplitEntry(const std::string& text) {
    const std::size_t split = text.find('\n');
    return {text.substr(0, split), split == std::string::npos ? std::string() : text.substr(split + 1)};
}

}  // namespace fuzz_support
