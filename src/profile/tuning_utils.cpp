/** @file tuning_utils.cpp The per-model tuning records of the profile. */
#include "profile/tuning_utils.h"

#include <string>

#include "core/event_manager.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace TuningUtils {

int GetTuningPoints(const DataModel::ProfileData& profile, std::string_view carModel) {
    for (const auto& tuning : profile.CarTunings)
        if (tuning.CarModel && *tuning.CarModel == carModel) return tuning.TuningPoints;
    return 0;
}

// The result points into the profile's own list, so writes through it change the profile. Use it
// at once rather than keeping it across calls that may add records.
DataModel::TuningData* GetTuningData(std::string_view carModel) {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return nullptr;
    auto& list = user->UserProfileData->CarTunings;
    for (auto& tuning : list)
        if (tuning.CarModel && *tuning.CarModel == carModel) return &tuning;
    DataModel::TuningData made;
    made.CarModel = std::string(carModel);
    list.push_back(made);
    EventManager::DispatchEvent("SAVE_GAME");
    return &list.back();
}

// Unlike the overload that takes a profile, this lookup can change the profile and request a save,
// because it goes through GetTuningData.
int GetTuningPoints(std::string_view carModel) {
    const DataModel::TuningData* data = GetTuningData(carModel);
    return data ? data->TuningPoints : 0;
}

// For a model without a record two saves are requested: one when GetTuningData adds the record,
// one after the points are added.
void AddTuningPoints(std::string_view carModel, int points) {
    DataModel::TuningData* data = GetTuningData(carModel);
    if (!data) return;
    data->TuningPoints += points;
    EventManager::DispatchEvent("SAVE_GAME");
}

}  // namespace TuningUtils
