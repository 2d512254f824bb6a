/** @file car_data_extensions_validate.h Repair of one car record against the configuration in use. */
#pragma once

#include "profile/car_data.h"

namespace CarDataExtensions {

/// Keeps the car usable under the current configuration: an id, condition and stars within the
/// model's bounds, only defined body part types, skills within 1 .. the cap. A car of a model the
/// configuration lacks or has switched off is logged and left alone (cars are never removed).
/// True when something changed (the skill clamp alone counts as no change).
bool Validate(DataModel::CarData& car);

}  // namespace CarDataExtensions
