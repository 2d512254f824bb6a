/** @file tuning_utils.h The tuning points the player has earned per car model. */
#pragma once

#include <string_view>

#include "profile/profile_data.h"

namespace TuningUtils {

/// The points recorded for the model in that profile; 0 when it has no record (none is made).
int GetTuningPoints(const DataModel::ProfileData& profile, std::string_view carModel);
/// The loaded profile's record of the model, made with 0 points (and saved) when missing; null
/// without a profile.
DataModel::TuningData* GetTuningData(std::string_view carModel);
/// The loaded profile's points of the model, making its record when missing.
int GetTuningPoints(std::string_view carModel);
/// Adds to the model's points and saves.
void AddTuningPoints(std::string_view carModel, int points);

}  // namespace TuningUtils
