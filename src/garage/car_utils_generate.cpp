/** @file car_utils_generate.cpp New cars for rivals, with a drawn look. */
#include <chrono>

#include "config/configurations_extensions_cars.h"
#include "core/extensions.h"
#include "garage/car_utils.h"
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
    if (!model.bodyPaints.empty()) {
        const std::string paint = Extensions::GetRandom(model.bodyPaints);
        for (auto& material : car->Materials)
            if (material.Type == DataModel::MaterialType::body) {
                material.Paints = {paint};
                material.PaintColors.clear();
            }
    }
    return car;
}

}  // namespace CarUtils
