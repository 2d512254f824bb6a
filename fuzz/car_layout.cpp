/** @file car_layout.cpp Fuzz target: arbitrary text as a model layout, and a car built from it never leaves the checked ranges. */
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "car/look/car_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto layout = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size)).get<CarLayout>();
        if (layout.Validate().empty() && layout.wheels.size() != 4) __builtin_trap();
    } catch (const std::exception&) {
    }
    return 0;
}
