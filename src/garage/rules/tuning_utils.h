/** @file tuning_utils.h The tuning points the player has earned per car model. */
#pragma once

#include <string_view>

#include "profile/profile_data.h"

namespace TuningUtils {

/// The points recorded for the model (in the loaded profile when none is given); 0 when it has
/// no record.
int GetTuningPoints(const DataModel::ProfileData& profile, std::string_view carModel);
int GetTuningPoints(std::string_view carModel);

}  // namespace TuningUtils
