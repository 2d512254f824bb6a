/** @file car_utils_generate_car.cpp A new record of a configuration's car for a rival. */
#include <chrono>

#include "config/configurations_extensions_cars.h"
#include "garage/car_utils.h"
#include "profile/car_data.h"

namespace CarUtils {

std::shared_ptr<DataModel::CarData> GenerateCar(const CarConfig& car) {
    // Made for rivals, never saved: no clock in the record, so a seed replays it.
    auto data = ConfigurationsExtensions::ToCarData(car, std::chrono::system_clock::time_point{});
    if (data) data->IsActive = true;
    return data;
}

}  // namespace CarUtils
