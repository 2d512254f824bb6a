/** @file convert_utils_race.h Race goal texts and the loading tips, with every name table they need. */
#pragma once

#include <string>

#include "car/track/track_data.h"
#include "core/convert_utils.h"
#include "profile/car_parameter_type.h"
#include "profile/race_origin.h"
#include "race/race_goal.h"

namespace ConvertUtils {

/// One of the five loading tips, "tip_1" to "tip_5", localised.
std::string GetRaceTip();

std::string ToLocalizationGoalType(const RaceGoal& goal);
std::string ToLocalizationDescription(RaceGoalType type);
/// The key, not its text.
std::string ToLocalizationProgressKey(RaceGoalType type);

}  // namespace ConvertUtils
