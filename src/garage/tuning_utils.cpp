/** @file tuning_utils.cpp Reading the per-model tuning records of the profile. */
#include "garage/tuning_utils.h"

namespace TuningUtils {

int GetTuningPoints(const DataModel::ProfileData& profile, std::string_view carModel) {
    for (const auto& tuning : profile.CarTunings)
        if (tuning.CarModel && *tuning.CarModel == carModel) return tuning.TuningPoints;
    return 0;
}

}  // namespace TuningUtils
