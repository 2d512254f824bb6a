/** @file car_data_extensions_validate.h Repair of one car record against the configuration in use. */
#pragma once

#include "profile/car_data.h"

namespace CarDataExtensions {

/// Keeps the car usable under the current configuration: an id, condition and stars within the
/// model's bounds. A car of a model the configuration lacks is logged and left alone (cars are
/// never removed). True when something changed.
bool Validate(DataModel::CarData& car);

}  // namespace CarDataExtensions
