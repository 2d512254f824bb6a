/** @file car_utils_generate.cpp New cars for rivals, with a drawn look. */
#include <chrono>

#include "config/configurations_extensions_cars.h"
#include "garage/rules/car_utils.h"
#include "profile/guid.h"

namespace CarUtils {

std::shared_ptr<DataModel::CarData> GenerateCar(const CarConfig& model) {
    // Made for rivals, never saved: no clock in the record, so a seed replays it.
    auto car = ConfigurationsExtensions::ToCarData(model, std::chrono::system_clock::time_point{});
    if (!car) return car;
    // Each rival its own identity (a race may hold two of one model), drawn so a seed replays it.
    car->Id = NewSeededGuid();
    car->IsActive = true;
    car->Stars = model.starsDefault;
    RandomizeCarView(*car, &model);
    return car;
}

}  // namespace CarUtils
