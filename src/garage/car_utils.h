/** @file car_utils.h Rules over all of the player's cars. */
#pragma once

namespace CarUtils {

/// Whether the garage has something to improve or claim: an active car below its maximum stars
/// whose blueprints reach its next star, a car not yet active whose blueprints reach the entry
/// of its current star minus one, or a car model that can be claimed. Builds the car contexts
/// when there are none and refreshes them all.
bool GetGarageMarker();

}  // namespace CarUtils
