/** @file tuning_utils.cpp Reading the per-model tuning records of the profile. */
#include "garage/rules/tuning_utils.h"

#include "app/global_data.h"
#include "profile/user_data.h"

namespace TuningUtils {

// Finds a model's tuning points by a linear search in which the first matching record wins and
// records without a model are passed over. The overload without a profile searches the loaded one
// and gives 0 when there is none.
int GetTuningPoints(const DataModel::ProfileData& profile, std::string_view carModel) {
    for (const auto& tuning : profile.CarTunings)
        if (tuning.CarModel && *tuning.CarModel == carModel) return tuning.TuningPoints;
    return 0;
}

int GetTuningPoints(std::string_view carModel) {
    const auto& profile = GlobalData::UserProfile;
    return profile && profile->UserProfileData ? GetTuningPoints(*profile->UserProfileData, carModel) : 0;
}

}  // namespace TuningUtils
