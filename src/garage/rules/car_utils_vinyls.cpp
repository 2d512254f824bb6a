/** @file car_utils_claims.cpp The vinyl cache test. */
#include <filesystem>

#include "car/look/vinyl_texture_utils.h"
#include "garage/rules/car_utils.h"
#include "profile/car_data.h"

namespace CarUtils {

// A car without a model is looked up under an empty name. A missing path or a failed file test
// gives false and throws nothing.
bool AvailableOnDriveVynils(DataModel::VinylTargetType target, const DataModel::CarData& car) {
    const auto file = VinylTextureUtils::GetVinylCacheUri(target, car.Model.value_or(""));
    std::error_code error;
    return file && std::filesystem::exists(*file, error);
}

}  // namespace CarUtils
