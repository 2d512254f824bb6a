/** @file car_fuel_utils.h Fuel regeneration over time and the gold price of fuel bought ahead of it. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "profile/car_data.h"
#include "profile/resource_item.h"

namespace CarFuelUtils {

/// Seconds returned when no unit is due.
inline constexpr float kNoneDue = 9999;

/// Adds the whole units of "fuelRegenTime" elapsed since the car's last fuel change, up to its
/// tank; returns the seconds until its next unit (the whole interval while it is still short
/// after a gain), or 9999. A last change in the future counts as none elapsed and moves to now;
/// a non-positive interval regenerates nothing (warned).
float CarCheckFuel(DataModel::CarData& car);
/// Checks every car, announces "CAR_FUEL_UPDATED" and "SAVE_GAME"; the smallest wait (9999 for
/// no cars).
float CheckRestoreFuel(const std::vector<std::shared_ptr<DataModel::CarData>>& cars);
/// The gold for `restoring` units bought now: "gold_for_opening_per_min" for every minute of the
/// wait they would take, rounded up; 0 at a full tank or when they are already due.
DataModel::Constants::ResourceItem GetRestoreResource(int curFuel, int maxFuel, int restoring, DateTime lastUpdate);

}  // namespace CarFuelUtils
