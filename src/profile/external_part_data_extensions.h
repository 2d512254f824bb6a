/** @file external_part_data_extensions.h Extra parameters of a car's body part (glass alpha, rim size, rim colours). */
#pragma once

#include "profile/car_look_data.h"

namespace ExternalPartDataExtensions {

/// Stores the value under the parameter's name, in the shortest text that reads back as the same
/// float (a point for the decimals, whatever the locale).
void SetAdditionalParameter(DataModel::ExternalPartData& part, DataModel::ExternalPartAddParamType type, float value);

}  // namespace ExternalPartDataExtensions
