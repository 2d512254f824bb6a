/** @file configurations_extensions_ratings.h Configuration rows chosen by the cars' ratings. */
#pragma once

#include <optional>

#include "config/configurations.h"
#include "profile/car_data.h"
#include "profile/user_data.h"

namespace ConfigurationsExtensions {

/// The tech level of the car's rating (its cached rating unless one is given).
const CarTechLevelsConfig* GetTechLevelConfig(DataModel::CarData& car, std::optional<int> rating = std::nullopt);

/// Time tasks over the profile's cars and their cached ratings (the loaded profile's when none is
/// given; no profile counts as one without cars).
int GetComplexity(const TimeTasksConfig& task, const UserData& profile);
int GetReward(const TimeTasksConfig& task, const UserData& profile);
int GetComplexity(const TimeTasksConfig& task);
int GetReward(const TimeTasksConfig& task);

}  // namespace ConfigurationsExtensions
