/** @file car_utils.h Rules over all of the player's cars. */
#pragma once

#include <memory>

#include "engine/routine.h"

struct CarConfig;
namespace DataModel {
struct CarData;
enum class VinylTargetType;
}

namespace CarUtils {

/// Whether the garage has something to improve or claim: an active car below its maximum stars
/// whose blueprints reach its next star, a car not yet active whose blueprints reach the entry
/// of its current star minus one, or a car model that can be claimed. Builds the car contexts
/// when there are none and refreshes them all.
bool GetGarageMarker();

/// Whether the merged vinyl texture of that target of the car is already in the cache.
bool AvailableOnDriveVynils(DataModel::VinylTargetType target, const DataModel::CarData& car);
/// A new, active record of the configuration's car, with its stock look.
std::shared_ptr<DataModel::CarData> GenerateCar(const CarConfig& car);
/// Some car context can be claimed now (contexts built and refreshed first).
bool CanClaimCars();
/// Opens the car claim screen for each claimable car in turn, each once the last has closed.
engine::Routine CheckForClaimCars();

}  // namespace CarUtils
